#pragma once

#include "engine/UndoHistory.h"
#include "ui/app/Befehle.h"
#include "ui/app/Tempo.h"

#include <QMainWindow>
#include <filesystem>
#include <functional>
#include <map>
#include <vector>

class CKontorixDoc;
class CSpielleitung;
class CAnsage;
class CFensterOberflaeche;
class CKontorixView;
class CProgrammeinstellungen;
class CHilfe;
class CProtokollFenster;
class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class QToolBar;

// The main window: menu and tool bar of the game's language, the board in the middle, the
// richest player in the status bar. It routes every command behind its guards and never lets
// a command change the game while a turn runs.
class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    CMainFrame(CKontorixDoc& doc, CSpielleitung& engine, CFensterOberflaeche& ui,
               CProgrammeinstellungen& settings, std::filesystem::path settingsFile,
               bool largeLayout);

    CKontorixView& View() { return *m_view; }
    CFensterOberflaeche& Ui() { return m_ui; }
    CSpielleitung& Engine() { return m_engine; }
    QAction* Action(EBefehl command) { return m_actions.at(command); }
    CHilfe& Help() { return *m_help; }
    CProtokollFenster& Log() { return *m_log; }

    // Panel and the richest player in the status bar.
    void RefreshPanel();
    // The caption: the game's title, " - " and the program's name.
    void UpdateTitle();
    // Enables what may run now: nothing that changes the game while a turn runs.
    void UpdateCommands();

    // The commands, callable from tests as from the menu.
    void Run(EBefehl command);
    void Roll();
    void ClickField(int field);
    // The statistics of the running or the just finished game, over the parent given.
    void ShowStatistics(QWidget* parent);
    void MarkField(int field);
    CAnsage& Announcements() { return *m_announce; }

    // Where a game is loaded from or saved to; empty when the user cancels. The file dialog,
    // unless a test puts its own choice in its place.
    using CDateiwahl = std::function<std::filesystem::path(bool save)>;
    void SetFileChooser(CDateiwahl chooser) { m_chooseFile = std::move(chooser); }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildMenus();
    void BuildToolbar();
    void BuildSpeedMenu(QMenu* view);
    void BuildRecentMenu(QMenu* game);
    void RefreshRecentMenu();
    // Every text of the menus and the tool bar in the game's language.
    void ShowLanguage();
    void BuildShortcuts();
    bool ConfirmAbort();
    bool AbortGame();
    void NewGame();
    void ToggleSetupMode();
    void ShowSetupMode();
    void SetUpShop(int field);
    void LoadGame(const std::filesystem::path& file);
    // False when nothing was saved: the choice cancelled or the file not written.
    bool SaveGame();
    bool OfferToSave();
    void RememberGame(const std::filesystem::path& file);
    QString FileFolder() const;
    std::filesystem::path ChooseFile(bool save);
    void ChangeLanguage();
    void ChangeSettings();
    void ChoosePlayers();
    void ShowAbout();
    void SetTempo(ETempo tempo);
    void AfterBoardChange();
    // The deed asked to expand the shop: the expansion dialog, then its booking.
    void Expand(int field);
    void EnableCommands(bool turnRunning);
    void ShowMessageOffset(int offset);
    void ShowHint();
    void Trade();
    // A person's decision between turns, which Undo can take back.
    void Decide(EDecision decision, const std::function<void()>& decide);
    void UndoOrRedo(bool redo);
    // Whether Undo and Redo are available, and their prompts saying what they would do or why
    // not.
    void ShowUndoState(bool turnRunning);

    CKontorixDoc& m_doc;
    CSpielleitung& m_engine;
    CFensterOberflaeche& m_ui;
    CProgrammeinstellungen& m_settings;
    std::filesystem::path m_settingsFile;
    CKontorixView* m_view;
    QLabel* m_status;
    CAnsage* m_announce;
    std::map<EBefehl, QAction*> m_actions;
    std::vector<QMenu*> m_menus; // in the order of Menus()
    QMenu* m_speedMenu = nullptr;
    QActionGroup* m_speed = nullptr;
    QMenu* m_recent = nullptr;
    QToolBar* m_toolbar = nullptr;
    bool m_closeRequested = false;
    CDateiwahl m_chooseFile;
    CHilfe* m_help;
    CProtokollFenster* m_log;
};
