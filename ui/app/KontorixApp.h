#pragma once

#include "core/KontorixDoc.h"
#include "files/Konfiguration.h"

#include <QString>
#include <filesystem>
#include <optional>

class CSpielleitung;
class CFensterOberflaeche;
class CKlang;
class QTranslator;

// The program's start: options, folders, layout and language, the start picture, the first
// start, the main window. main() owns the document and the engine and hands them in.
class CKontorixApp {
public:
    CKontorixApp();

    // Set when the program should end right away (a version or help request), with its code.
    std::optional<int> EarlyExit() const { return m_earlyExit; }

    const CDokumentStart& DocumentStart() const { return m_start; }
    bool LargeLayout() const { return m_start.largeLayout; }

    // Opens the document (first start included), shows the main window and runs the program.
    int Run(CKontorixDoc& doc, CSpielleitung& engine, CFensterOberflaeche& ui, CKlang& sound);

    // The layout from the screen width: large above 800 pixels.
    static bool LargeLayoutFor(int availableWidth) { return availableWidth > 800; }
    // Qt's own buttons and dialogs in the game's language.
    static void LoadQtTranslations(int languageBase);

private:
    void ReadOptions();
    void FindFolders();
    // The first start's welcome and language choice, or the configuration's trouble.
    void FinishOpening(CKontorixDoc& doc, CFensterOberflaeche& ui, const CKonfigErgebnis& opened);

    CDokumentStart m_start;
    bool m_startPicture = true;
    std::optional<int> m_earlyExit;
};
