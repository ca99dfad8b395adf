/*
 * Offers the autosaved game at start-up. OfferToContinue first tells the engine where its autosave
 * lives and how a failed write is reported. It then reads the kept game into a copy of the
 * document, so the question can describe it while the live document stays untouched. Only a Yes
 * hands the kept state to the engine, and then the main window's log, board, panel, title and
 * commands are brought up to date.
 */
#include "ui/app/Fortsetzen.h"

#include "core/KontorixDoc.h"
#include "engine/Spielleitung.h"
#include "models/Fortsetzen.h"
#include "ui/app/FensterOberflaeche.h"
#include "ui/app/MainFrame.h"
#include "ui/app/RefusalReport.h"
#include "ui/app/Text.h"
#include "ui/board/KontorixView.h"
#include "ui/log/ProtokollFenster.h"

#include <QDateTime>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>
#include <QStatusBar>

namespace {

std::filesystem::path Path(const QString& s) {
    return std::filesystem::path(s.toStdString());
}

// "Dienstag, 15. Dezember 2026, 20:30 Uhr" / "Tuesday, December 15, 2026, 8:30 PM".
std::string WhenKept(const CKontorixDoc& doc, const std::filesystem::path& file) {
    // The file's last modification time, in local time, stands for when the game was kept.
    const QDateTime kept =
        QFileInfo(QString::fromStdString(file.string())).lastModified().toLocalTime();
    const QString when =
        doc.languageBase == kGerman
            ? QLocale(QLocale::German, QLocale::Germany)
                  .toString(kept, QStringLiteral("dddd, d. MMMM yyyy, HH:mm 'Uhr'"))
            : QLocale(QLocale::English, QLocale::UnitedStates)
                  .toString(kept, QStringLiteral("dddd, MMMM d, yyyy, h:mm AP"));
    return when.toStdString();
}

} // namespace

std::filesystem::path AutosaveFolder() {
    return Path(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)) / "kontorix";
}

void OfferToContinue(CMainFrame& frame, CKontorixDoc& doc, CSpielleitung& engine,
                     CFensterOberflaeche& ui) {
    const std::filesystem::path folder = AutosaveFolder();
    engine.KeepAutosave(folder, [&frame, &doc, folder](const CDateiErgebnis& trouble) {
        ReportRefusal(folder, trouble.reason);
        frame.statusBar()->showMessage(Text(AutosaveTroubleText(doc, folder)));
    });
    CFortsetzungsstand kept;
    // The read fills this copy, and only the question uses it; ContinueGame is handed the kept
    // state alone.
    CKontorixDoc preview = doc;
    const CDateiErgebnis read = engine.ReadAutosave(kept, preview);
    if (!read) {
        // A failed read with message 0 means there is no autosave; any other failure is a damaged
        // one.
        if (read.message == 0)
            return; // nothing kept
        ReportRefusal(folder, read.reason);
        // Put aside before the message, so that however the program ends now it is not offered
        // again.
        const std::filesystem::path aside = engine.Autosave()->MoveAside();
        ui.ShowMessage(DamagedAutosaveMessage(doc, aside));
        return;
    }
    if (!ui.AskYesNo(ContinueQuestion(preview, WhenKept(doc, engine.Autosave()->GameFile())))) {
        engine.Autosave()->Remove();
        return;
    }
    // A failure here still goes on to refresh the window below; a message is shown only when the
    // result names one.
    const CDateiErgebnis continued = engine.ContinueGame(kept);
    ReportRefusal(folder, continued.reason);
    if (!continued && continued.message > 0)
        ui.ShowMessage(doc.LoadText(continued.message));
    frame.Log().ShowGame();
    frame.View().update();
    frame.RefreshPanel();
    frame.UpdateTitle();
    frame.UpdateCommands();
}
