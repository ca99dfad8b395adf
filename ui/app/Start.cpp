#include "ui/app/Start.h"

#include "engine/Spielleitung.h"
#include "ui/app/FensterOberflaeche.h"
#include "ui/app/KontorixApp.h"
#include "ui/board/KontorixView.h"
#include "ui/sound/Klang.h"

#include <QApplication>
#include <QTimer>

namespace {

// Ends the program once the board has been drawn: the paint is flushed to the screen before the
// queued quit runs.
class QuitAfterFirstPaint : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && qobject_cast<CKontorixView*>(watched)) {
            qApp->removeEventFilter(this);
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return false;
    }
};

} // namespace

// The program owns the document and the engine here, so no widget can destroy them while a
// turn is running.
int RunKontorix(const StartHook& started) {
    Q_INIT_RESOURCE(bitmaps);
    CKontorixApp app;
    if (const auto code = app.EarlyExit())
        return *code;
    QuitAfterFirstPaint quitAfterFirstPaint;
    if (qEnvironmentVariableIntValue("KONTORIX_QUIT_AFTER_FIRST_PAINT") == 1)
        qApp->installEventFilter(&quitAfterFirstPaint);
    CKontorixDoc doc(app.DocumentStart());
    CKlang sound;
    CFensterOberflaeche ui(doc, sound);
    CSpielleitung engine(doc, ui);
    if (started)
        started(doc, engine);
    return app.Run(doc, engine, ui, sound);
}
