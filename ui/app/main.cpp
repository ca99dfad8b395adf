#include "engine/Spielleitung.h"
#include "ui/app/FensterOberflaeche.h"
#include "ui/app/KontorixApp.h"
#include "ui/sound/Klang.h"

#include <QApplication>

// The program owns the document and the engine here, so no widget can destroy them while a
// turn is running.
int main(int argc, char* argv[]) {
    QApplication qt(argc, argv);
    Q_INIT_RESOURCE(bitmaps);
    CKontorixApp app;
    if (const auto code = app.EarlyExit())
        return *code;
    CKontorixDoc doc(app.DocumentStart());
    CKlang sound;
    CFensterOberflaeche ui(doc, sound);
    CSpielleitung engine(doc, ui);
    return app.Run(doc, engine, ui, sound);
}
