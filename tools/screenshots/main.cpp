// Makes the pictures of the manual from the real window and dialogs: the main window during a
// game, the board, the high-score list and every dialog with a page of its own, in one language.
// Run under a real X server (tools/screenshots.sh runs it under xvfb-run, once per language):
//   kontorix-screenshots de|en FOLDER

#include "Scene.h"
#include "Shots.h"
#include "ai/Rechner.h"
#include "core/KontorixDoc.h"
#include "core/texts/Spielzug.h"
#include "engine/Spielleitung.h"
#include "files/Dateisuche.h"
#include "files/Fragedatei.h"
#include "files/Konfiguration.h"
#include "files/Programmeinstellungen.h"
#include "ui/app/FensterOberflaeche.h"
#include "ui/app/KontorixApp.h"
#include "ui/app/MainFrame.h"
#include "ui/board/KontorixView.h"
#include "ui/dialogs/AusbauDlg.h"
#include "ui/dialogs/BesuchDlg.h"
#include "ui/dialogs/FestgeldDlg.h"
#include "ui/dialogs/FrageDlg.h"
#include "ui/dialogs/KatastropheDlg.h"
#include "ui/dialogs/PreiseDlg.h"
#include "ui/dialogs/SpielerInfoDlg.h"
#include "ui/dialogs/UrkundeDlg.h"
#include "ui/dialogs/VerhandelnDlg.h"
#include "ui/dialogs/VersicherungDlg.h"
#include "ui/dialogs/ZeitungDlg.h"
#include "ui/dialogs/ZusammenstellenDlg.h"
#include "ui/scores/RanglisteDlg.h"
#include "ui/settings/MitspielerDlg.h"
#include "ui/settings/MyPropertySheet.h"
#include "ui/sound/Klang.h"
#include "ui/stats/StatistikDlg.h"

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <iostream>

namespace {

// The same dice, cards and questions on every run.
constexpr std::uint32_t kSeed = 20261214;

// The dialogs with a page of their own in the manual, named after the page.
void TakeDialogs(CShots& shots, CKontorixDoc& doc, CFensterOberflaeche& ui,
                 CProgrammeinstellungen& settings, QWidget* frame) {
    {
        CAusbauDlg dialog(doc, kAnnasShop, frame);
        shots.Take(dialog, "expand");
    }
    {
        CUrkundeDlg dialog(doc, kAnnasShop, EUrkundeModus::Board, ui, frame);
        shots.Take(dialog, "deed");
    }
    {
        // Player 1 is current while the dialog shows player 0's shop. Player 0 is made current
        // again afterwards for the pictures that follow.
        doc.current = 1;
        CBesuchDlg dialog(doc, kAnnasShop, ui, frame);
        shots.Take(dialog, "visit");
        doc.current = 0;
    }
    TakeCasinoDialogs(shots, doc, ui, frame);
    {
        // The sound pages as a player usually sees them; nothing plays while the sheet is open.
        doc.soundOn = doc.backgroundMusic = true;
        CMyPropertySheet sheet(doc, ui, settings, frame);
        // One file name per settings tab, in tab order.
        const char* pages[kSettingsPages] = {"settings-game", "settings-rules", "settings-casino",
                                             "settings-colours", "settings-sound"};
        for (int i = 0; i < kSettingsPages; ++i) {
            sheet.Tabs()->setCurrentIndex(i);
            shots.Take(sheet, pages[i]);
        }
        // Back to the values that SeatThePlayers wrote.
        doc.soundOn = doc.backgroundMusic = false;
    }
    {
        CZusammenstellenDlg dialog(doc, kAnnasSingleShop, ui, frame);
        shots.Take(dialog, "setup-game");
    }
    {
        CPreiseDlg dialog(doc, kAnnasShop, ui, frame);
        shots.Take(dialog, "setup-prices");
    }
    {
        CFestgeldDlg dialog(doc, ui, frame);
        shots.Take(dialog, "deposit");
    }
    {
        const auto question =
            DrawQuestion(FindFile(doc.dataDirs, doc.players[0].questionFile), doc.random);
        // DrawQuestion can come back empty. In that case the quiz picture is counted as a failure
        // through Save with a null picture.
        if (question) {
            CFrageDlg dialog(doc, *question, ui, frame);
            shots.Take(dialog, "quiz");
        } else {
            shots.Save({}, "quiz");
        }
    }
    {
        doc.current = 1;
        // A copy of the fire disaster, changed for the picture, so the document's own disasters
        // stay as the scene left them. Player 1 is current only while the dialog shows.
        CKatastrophe fire = doc.disasters[kFire];
        fire.chain = 5;
        fire.amount = 4000;
        fire.destroysExpansion = true;
        fire.roundsToSitOut = 0;
        CKatastropheDlg dialog(doc, fire, false, frame);
        shots.Take(dialog, "disaster");
        doc.current = 0;
    }
    {
        CSpielerInfoDlg dialog(doc, frame);
        shots.Take(dialog, "player-info");
    }
    {
        // The command ends the running game first: the dialog shows the configured players.
        CKontorixDoc configured = doc;
        configured.ResetGameState();
        ReadConfiguration(configured);
        CMitspielerDlg dialog(configured, ui, frame);
        shots.Take(dialog, "players");
    }
    {
        const CHandel deal{0, 1, {31}, {kBensShop}, 1500, 0};
        CVerhandelnDlg dialog(doc, deal, EVerhandlungsart::OwnProposal, ui, frame);
        shots.Take(dialog, "trade");
    }
    {
        CVersicherungDlg dialog(doc, ui, frame);
        shots.Take(dialog, "insurance");
    }
    {
        // The warnings are built from the document's state, in which PlayIntoTheGame set two
        // disasters' countdowns to 1.
        CZeitungDlg dialog(doc, WarningsList(doc), frame);
        shots.Take(dialog, "newspaper");
    }
    {
        CRanglisteDlg dialog(doc, false, ui, frame);
        shots.Take(dialog, "scores");
    }
}

// Each page of the statistics of sixty rounds played by the computer players, at the size the
// small layout opens them with.
void TakeStatistics(CShots& shots, const CKontorixDoc& doc, CFensterOberflaeche& ui,
                    CProgrammeinstellungen& settings, const std::filesystem::path& settingsFile,
                    CMainFrame& frame) {
    // A copy, so the played rounds leave the scene in doc unchanged. Every player who takes part
    // is handed to the computer.
    CKontorixDoc played = doc;
    for (auto& p : played.players)
        p.computer = p.takesPart;
    // This engine runs on a quiet interface instead of the window, with the same thinking seed as
    // the main engine.
    CStilleOberflaeche quiet;
    CSpielleitung engine(played, quiet);
    engine.SetThinkingSeed(kSeed);
    played.log.SwitchOn(true);
    engine.NewGame(false);
    // Stops after 60 × kPlayerCount turns or as soon as a game has ended, whichever comes first.
    for (int turn = 0; turn < 60 * kPlayerCount && engine.stats.gamesEnded == 0; ++turn)
        engine.PlayTurn();
    CStatistikDlg dialog(played, frame.View().BoardPicture(), frame.View().LargeLayout(), ui,
                         settings, settingsFile, &frame);
    dialog.resize(760, 520);
    const char* const pages[] = {"statistics-wealth", "statistics-money", "statistics-dice",
                                 "statistics-fields"};
    // Tabs are taken in order, and each one is named by the entry of pages at the same index.
    for (int tab = 0; tab < dialog.Tabs()->count(); ++tab) {
        dialog.Tabs()->setCurrentIndex(tab);
        shots.Take(dialog, pages[tab]);
    }
}

} // namespace

int main(int argc, char* argv[]) {
    // The application object comes first, because the resources, the translations and every widget
    // below need it.
    QApplication qt(argc, argv);
    Q_INIT_RESOURCE(bitmaps);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3 || (args[1] != QLatin1String("de") && args[1] != QLatin1String("en"))) {
        std::cerr << "usage: kontorix-screenshots de|en FOLDER\n";
        return 2;
    }
    const int language = args[1] == QLatin1String("de") ? kGerman : kEnglish;
    const QDir folder(args[2]);
    // The configuration lives in a temporary folder that is removed when config goes out of scope,
    // so the run writes into no existing settings.
    QTemporaryDir config;
    // mkpath(".") creates the output folder together with any missing parents.
    if (!config.isValid() || !folder.mkpath(QStringLiteral("."))) {
        std::cerr << "kontorix-screenshots: no folder to work in\n";
        return 1;
    }

    CKontorixDoc doc(
        CDokumentStart{config.path().toStdString(), {KONTORIX_DATA_DIR}, language, true, kSeed});
    OpenDocument(doc);
    // Short-circuit order: the first failure skips the rest, so the high scores are written only
    // after the players are seated.
    if (!CreateFirstConfiguration(doc, language) || !SeatThePlayers(doc) || !WriteHighScores(doc)) {
        std::cerr << "kontorix-screenshots: could not write the configuration\n";
        return 1;
    }
    doc.title = doc.LoadText(kOffsetNewGame);
    CKontorixApp::LoadQtTranslations(language);

    CKlang sound;
    CFensterOberflaeche ui(doc, sound);
    CSpielleitung engine(doc, ui);
    engine.SetThinkingSeed(kSeed);
    CProgrammeinstellungen settings;
    const auto settingsFile = doc.ConfigPath(CProgrammeinstellungen::kFileName);
    CMainFrame frame(doc, engine, ui, settings, settingsFile, doc.largeLayout);
    ui.Attach(&frame);
    ui.SetTempo(ETempo::Instant);
    frame.move(0, 0);
    // The frame is on screen before the scene is played, so PlacePiece and the refresh calls draw
    // into a visible window.
    CShots::Show(frame);
    if (const auto broken = PlayIntoTheGame(doc, engine, ui)) {
        std::cerr << "kontorix-screenshots: the game is not consistent: " << *broken << '\n';
        return 1;
    }
    frame.UpdateTitle();
    frame.UpdateCommands();
    // Gives the window time to show the new title, commands and pieces before the first grab.
    QTest::qWait(300);

    // Created only now, so its stray-window watch and its failure count cover the pictures and not
    // the setup.
    CShots shots(folder);
    // The whole window is grabbed from the screen as the X server drew it, while the board is
    // rendered from its widget.
    shots.Save(frame.screen()->grabWindow(frame.winId()), "window");
    shots.Save(frame.View().grab(), "board");
    TakeDialogs(shots, doc, ui, settings, &frame);
    TakeStatistics(shots, doc, ui, settings, settingsFile, frame);
    // The frame was declared after ui, so it is destroyed first. Detaching here keeps ui from
    // holding a pointer to it.
    ui.Attach(nullptr);
    // Exit code 1 if any picture failed or any stray window had to be closed.
    return shots.Failures() == 0 ? 0 : 1;
}
