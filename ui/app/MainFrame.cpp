/*
 * The main window. It holds the board view, the log dock, the status labels and the help, and
 * builds one action per command from the command table. Each menu entry, tool bar button, key or
 * board click becomes a call on the engine or a dialog on the document. Commands that change the
 * game are checked with the engine first, and player decisions run through Decide so the engine
 * can bracket them. After each change the window redraws the parts it touched, and UpdateCommands
 * enables commands by whether a turn is running.
 */
#include "ui/app/MainFrame.h"

#include "core/KontorixDoc.h"
#include "core/texts/Begruendung.h"
#include "core/texts/Dateien.h"
#include "core/texts/Fenster.h"
#include "core/texts/Klang.h"
#include "core/texts/Spielzug.h"
#include "core/texts/Undo.h"
#include "core/texts/Zugang.h"
#include "engine/Spielleitung.h"
#include "files/Konfiguration.h"
#include "files/Programmeinstellungen.h"
#include "files/Spielstand.h"
#include "models/Anzeige.h"
#include "models/Ausbau.h"
#include "models/Versicherung.h"
#include "models/Zusammenstellen.h"
#include "ui/app/Ansage.h"
#include "ui/app/FensterOberflaeche.h"
#include "ui/app/KontorixApp.h"
#include "ui/app/PlainLabel.h"
#include "ui/app/RefusalReport.h"
#include "ui/app/SpracheDlg.h"
#include "ui/app/Text.h"
#include "ui/board/Bilder.h"
#include "ui/board/KontorixView.h"
#include "ui/dialogs/AusbauDlg.h"
#include "ui/dialogs/FestgeldDlg.h"
#include "ui/dialogs/KasseDlg.h"
#include "ui/dialogs/NachrichtDlg.h"
#include "ui/dialogs/SpielerInfoDlg.h"
#include "ui/dialogs/UrkundeDlg.h"
#include "ui/dialogs/VerhandelnDlg.h"
#include "ui/dialogs/VersicherungDlg.h"
#include "ui/dialogs/ZusammenstellenDlg.h"
#include "ui/help/Hilfe.h"
#include "ui/log/ProtokollFenster.h"
#include "ui/scores/RanglisteDlg.h"
#include "ui/settings/MitspielerDlg.h"
#include "ui/settings/MyPropertySheet.h"
#include "ui/stats/StatistikDlg.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProxyStyle>
#include <QShortcut>
#include <QStandardPaths>
#include <QStatusBar>
#include <QToolBar>

namespace {

// Stores the chosen ETempo as a number, read back within 0 to 2.
constexpr const char* kSpeedSetting = "speed";

// Asks first. A refused purchase shows its reason, while a paid one updates the panel before the
// newspaper opens.
void BuyWarningsAndRead(CKontorixDoc& doc, COberflaeche& ui) {
    if (!ui.AskYesNo(WarningsQuestion(doc)))
        return;
    const CWarnungskauf bought = BuyWarnings(doc);
    if (!bought.paid) {
        ui.ShowMessage(bought.refusal.text);
        return;
    }
    ui.RefreshPanel();
    ui.ShowNewspaper(bought.warnings);
}

// A command that is off can still be pointed at, so that the status bar says why it is off.
class CPointableWhenOffStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override {
        // Lets a disabled menu entry still be highlighted; only the menu that starts with Undo
        // gets this style.
        if (hint == SH_Menu_AllowActiveAndDisabled)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
};

} // namespace

// Order matters: ShowLanguage labels the recent menu, the speed menu and the tool bar, so
// BuildMenus and BuildToolbar must run first.
CMainFrame::CMainFrame(CKontorixDoc& doc, CSpielleitung& engine, CFensterOberflaeche& ui,
                       CProgrammeinstellungen& settings, std::filesystem::path settingsFile,
                       bool largeLayout)
    : m_doc(doc), m_engine(engine), m_ui(ui), m_settings(settings),
      m_settingsFile(std::move(settingsFile)),
      m_view(new CKontorixView(doc, engine.status, largeLayout, this)), m_status(PlainLabel()),
      m_announce(new CAnsage), m_help(new CHilfe(doc, settings, m_settingsFile, this)),
      m_log(new CProtokollFenster(doc, settings, m_settingsFile, largeLayout, this)) {
    setCentralWidget(m_view);
    addDockWidget(m_log->Area(), m_log);
    // Choosing a field in the log highlights it on the board, and each new log event is also
    // announced in the permanent status label.
    connect(m_log, &CProtokollFenster::FieldChosen, m_view, &CKontorixView::HighlightField);
    statusBar()->addWidget(m_status, 1);
    // Permanent, so that a passing message in the status bar does not hide what was said.
    statusBar()->addPermanentWidget(m_announce, 2);
    connect(m_log, &CProtokollFenster::EventAdded, m_announce, &CAnsage::Announce);
    BuildMenus();
    BuildToolbar();
    BuildShortcuts();
    ShowLanguage();
    connect(m_view, &CKontorixView::RollRequested, this, &CMainFrame::Roll);
    connect(m_view, &CKontorixView::FieldClicked, this, &CMainFrame::ClickField);
    connect(m_view, &CKontorixView::MarkRequested, this, &CMainFrame::MarkField);
    // The stored speed is read with a default of 0. SetTempo also ticks the matching entry of the
    // speed menu built above.
    SetTempo(static_cast<ETempo>(m_settings.Number(kSpeedSetting, 0, 0, 2)));
    // The computer players' strengths and thinking time come from the program settings.
    m_settings.ApplyComputerStrengths(m_doc.players);
    m_engine.thinking.thinkMs = m_settings.ThinkMs();
    m_log->ShowAsStored();
    // The starting size follows the layout; ShowOnScreen later centres the window or maximises it.
    resize(largeLayout ? QSize(1024, 768) : QSize(800, 600));
    UpdateTitle();
    RefreshPanel();
    UpdateCommands();
}

void CMainFrame::BuildMenus() {
    // One action per command, keyed by the command, each calling Run. The menus and the tool bar
    // share these actions, so enabling or checking one shows in both places.
    for (const auto& c : Commands()) {
        auto* action = new QAction(this);
        connect(action, &QAction::triggered, this, [this, command = c.command] { Run(command); });
        m_actions[c.command] = action;
    }
    m_actions[EBefehl::Toolbar]->setCheckable(true);
    m_actions[EBefehl::Statusbar]->setCheckable(true);
    // Checked and pressed while the mode is on, whatever became of a click on it.
    m_actions[EBefehl::SetupMode]->setCheckable(true);
    // Qt calls slots in the order they were connected, so this runs after Run's toggle.
    connect(m_actions[EBefehl::SetupMode], &QAction::triggered, this, &CMainFrame::ShowSetupMode);
    // Menus come from the menu table, where an empty item is a separator. Their titles are set
    // later by ShowLanguage.
    for (const auto& menu : Menus()) {
        QMenu* m = menuBar()->addMenu(QString());
        m_menus.push_back(m);
        for (const auto& item : menu.items) {
            if (item)
                m->addAction(m_actions[*item]);
            else
                m->addSeparator();
            if (item == EBefehl::NewGame)
                BuildRecentMenu(m);
        }
        // Menus are told apart by their first item: the one starting with Undo gets the style, and
        // the one starting with Toolbar gets the log toggle, the notices menu and the speed
        // submenu.
        if (menu.items.front() == EBefehl::Undo) {
            auto* style = new CPointableWhenOffStyle;
            // setStyle does not take ownership, so the style is parented to the menu and freed
            // with it.
            style->setParent(m);
            m->setStyle(style);
        }
        if (menu.items.front() == EBefehl::Toolbar) {
            m->addAction(m_log->toggleViewAction());
            m->addMenu(m_log->NoticesMenu());
            BuildSpeedMenu(m);
        }
    }
}

void CMainFrame::BuildRecentMenu(QMenu* game) {
    m_recent = game->addMenu(QString());
    RefreshRecentMenu();
}

// The last games saved or loaded that are still there, numbered as their keys.
void CMainFrame::RefreshRecentMenu() {
    // Rebuilt from scratch each time. Missing files are skipped and the keys count only the shown
    // ones, so a list a, b (gone), c gives "&1 a" and "&2 c".
    m_recent->clear();
    int number = 0;
    for (const std::filesystem::path& file : m_settings.RecentGames()) {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec))
            continue;
        // A '&' in a file name is doubled so it shows as a character and is not taken as a key
        // marker.
        QAction* a = m_recent->addAction(QStringLiteral("&%1 %2").arg(++number).arg(
            QString::fromStdString(file.filename().string()).replace('&', QStringLiteral("&&"))));
        a->setStatusTip(QString::fromStdString(file.string()));
        connect(a, &QAction::triggered, this, [this, file] {
            // Checked when triggered, since a turn may be running by then.
            if (m_engine.CommandAllowed())
                LoadGame(file);
        });
    }
    // The submenu is off when no file is left or a turn is running.
    m_recent->menuAction()->setEnabled(number > 0 && !m_engine.Busy());
}

void CMainFrame::BuildSpeedMenu(QMenu* view) {
    view->addSeparator();
    m_speedMenu = view->addMenu(QString());
    m_speed = new QActionGroup(this);
    // Each entry carries its tempo in data(), by which SetTempo ticks it and ShowLanguage names
    // it. The group makes the entries exclusive.
    for (const ETempo tempo : {ETempo::Normal, ETempo::Fast, ETempo::Instant}) {
        QAction* a = m_speedMenu->addAction(QString());
        a->setCheckable(true);
        a->setData(static_cast<int>(tempo));
        m_speed->addAction(a);
        connect(a, &QAction::triggered, this, [this, t = tempo] { SetTempo(t); });
    }
}

void CMainFrame::BuildToolbar() {
    m_toolbar = addToolBar(QString());
    m_toolbar->setObjectName(QStringLiteral("toolbar"));
    // Scaling 16x15 by 1.5 gives 24x23, as 22.5 is rounded up.
    m_toolbar->setIconSize(QSize(16, 15) * 1.5);
    for (const auto& item : ToolbarOrder()) {
        if (item)
            m_toolbar->addAction(m_actions[*item]);
        else
            m_toolbar->addSeparator();
    }
    // Both bars start visible, so their check marks start on.
    m_actions[EBefehl::Toolbar]->setChecked(true);
    m_actions[EBefehl::Statusbar]->setChecked(true);
}

void CMainFrame::ShowLanguage() {
    // Every language other than German gets the English texts.
    const bool english = m_doc.languageBase != kGerman;
    for (auto& [command, action] : m_actions) {
        action->setText(CommandText(command, english));
        action->setStatusTip(CommandPrompt(command, english));
        action->setToolTip(CommandTip(command, english));
    }
    for (const auto& item : ToolbarOrder())
        if (item) // each language numbers its commands, and so its tool bar's icons, its own way
            m_actions[*item]->setIcon(ToolbarIcon(CommandId(*item, english)));
    for (size_t i = 0; i < m_menus.size(); ++i)
        m_menus[i]->setTitle(
            QString::fromUtf8(english ? Menus()[i].englishTitle : Menus()[i].germanTitle));
    m_recent->setTitle(english ? tr("&Recent games") : tr("Zuletzt &gespielt"));
    m_speedMenu->setTitle(english ? tr("S&peed") : tr("Tem&po"));
    const std::map<ETempo, QString> speeds = {
        {ETempo::Normal, english ? tr("&Normal") : tr("&Normal")},
        {ETempo::Fast, english ? tr("&Fast") : tr("&Schnell")},
        {ETempo::Instant, english ? tr("&Instant") : tr("&Ohne Pausen")},
    };
    // The tempo held in each action's data picks its name.
    for (QAction* a : m_speed->actions())
        a->setText(speeds.at(static_cast<ETempo>(a->data().toInt())));
    m_toolbar->setWindowTitle(english ? tr("Toolbar") : tr("Symbolleiste"));
    // The Undo and Redo tips come from the engine and the document, so they are rebuilt in the new
    // language.
    ShowUndoState(m_engine.Busy());
    m_announce->setAccessibleName(Text(m_doc.LoadText(kOffsetAnnouncements)));
    m_announce->setAccessibleDescription(m_announce->accessibleName());
}

void CMainFrame::BuildShortcuts() {
    // Space rolls with no menu entry holding that key; Roll itself refuses when rolling is not
    // allowed.
    auto* space = new QShortcut(QKeySequence(Qt::Key_Space), this);
    connect(space, &QShortcut::activated, this, &CMainFrame::Roll);
    m_actions[EBefehl::NewGame]->setShortcut(QKeySequence::New);
    m_actions[EBefehl::Load]->setShortcut(QKeySequence::Open);
    m_actions[EBefehl::Save]->setShortcut(QKeySequence::Save);
    // Ctrl+Q on every desktop; Qt's own Quit key is empty where its theme follows Windows.
    m_actions[EBefehl::Exit]->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    m_actions[EBefehl::Help]->setShortcut(QKeySequence::HelpContents);
    m_actions[EBefehl::Undo]->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    m_actions[EBefehl::Redo]->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
}

void CMainFrame::SetTempo(ETempo tempo) {
    m_ui.SetTempo(tempo);
    for (QAction* a : m_speed->actions())
        a->setChecked(a->data().toInt() == static_cast<int>(tempo));
    // The settings file is written only when the stored value differs. With -1 as the default, a
    // missing key always differs, so the first choice is written.
    if (m_settings.Number(kSpeedSetting, -1, 0, 2) == static_cast<int>(tempo))
        return;
    m_settings.SetNumber(kSpeedSetting, static_cast<int>(tempo));
    m_settings.Save(m_settingsFile);
}

void CMainFrame::RefreshPanel() {
    m_view->InvalidatePanel();
    // The status label shows the richest player's text.
    m_status->setText(Text(RichestPlayerText(m_doc)));
}

void CMainFrame::UpdateTitle() {
    setWindowTitle(Text(m_doc.title) + QStringLiteral(" - Kontorix"));
}

void CMainFrame::UpdateCommands() {
    EnableCommands(m_engine.Busy());
}

void CMainFrame::EnableCommands(bool turnRunning) {
    for (auto& [command, action] : m_actions)
        action->setEnabled(!(turnRunning && Command(command).changesTheGame));
    // isEmpty counts only the entries RefreshRecentMenu kept.
    m_recent->menuAction()->setEnabled(!turnRunning && !m_recent->isEmpty());
    ShowUndoState(turnRunning);
    ShowSetupMode();
}

void CMainFrame::ShowUndoState(bool turnRunning) {
    QAction* undo = m_actions[EBefehl::Undo];
    QAction* redo = m_actions[EBefehl::Redo];
    // The engine is not yet busy when the window announces a roll.
    const bool undoAllowed = !turnRunning && m_engine.UndoLimit() == EUndoLimit::None;
    const bool redoAllowed = !turnRunning && m_engine.RedoLimit() == EUndoLimit::None;
    undo->setEnabled(undoAllowed);
    redo->setEnabled(redoAllowed);
    // During a turn both tips show the busy text; otherwise each shows the engine's own prompt,
    // and the tool tips copy the status tips.
    const int busy = turnRunning ? kOffsetUndoBusy : 0;
    undo->setStatusTip(Text(busy ? m_doc.LoadText(busy) : m_engine.UndoPrompt()));
    redo->setStatusTip(Text(busy ? m_doc.LoadText(busy) : m_engine.RedoPrompt()));
    undo->setToolTip(undo->statusTip());
    redo->setToolTip(redo->statusTip());
}

// The engine marks where the decision starts, the action runs, and EndDecision closes it with that
// mark. The commands are then re-enabled, since the undo state may have changed.
void CMainFrame::Decide(EDecision decision, const std::function<void()>& decide) {
    const CUndoHistory::CStart start = m_engine.BeginDecision(decision);
    decide();
    m_engine.EndDecision(start);
    UpdateCommands();
}

void CMainFrame::UndoOrRedo(bool redo) {
    // Nothing is redrawn when the engine refuses.
    if (!(redo ? m_engine.Redo() : m_engine.Undo()))
        return;
    statusBar()->clearMessage();
    m_view->update();
    RefreshPanel();
    // The log pane rereads its entries after the game state has moved.
    m_log->Reread();
    UpdateCommands();
}

void CMainFrame::ShowSetupMode() {
    m_actions[EBefehl::SetupMode]->setChecked(m_engine.status.setupMode);
    // No rolling while a position is composed; during a turn the engine owns the button.
    if (!m_engine.Busy())
        m_view->RollButton()->setEnabled(!m_engine.status.setupMode);
}

void CMainFrame::ToggleSetupMode() {
    // Entering asks a declinable notice (OK or Cancel) and leaving asks a Yes/No question. The
    // engine may still refuse to leave, and then nothing is redrawn.
    const bool on = m_engine.status.setupMode;
    const std::string question = SetupToggleQuestion(m_doc, on).text;
    if (!on) {
        if (m_ui.AskOkCancel(question))
            m_engine.SetSetupMode(true);
    } else if (m_ui.AskYesNo(question) && m_engine.SetSetupMode(false)) {
        // Leaving the mode gave up the composed game for a new one.
        AfterBoardChange();
    }
    // Runs in every case, so the action's check follows the engine even after a Cancel.
    ShowSetupMode();
}

void CMainFrame::SetUpShop(int field) {
    // A refused field shows why, and no dialog opens.
    if (const CMeldung refusal = SetupClickRefusal(m_doc, field)) {
        m_ui.ShowMessage(refusal.text);
        return;
    }
    Decide(EDecision::Setup, [&] { CZusammenstellenDlg(m_doc, field, m_ui, this).exec(); });
    // Prices typed in count even when the owner and level were left alone.
    m_view->InvalidateOwnerStrip(field);
    m_view->InvalidateLevelStrip(field);
    RefreshPanel();
}

void CMainFrame::ShowStatistics(QWidget* parent) {
    // The parent is the caller's choice; Run passes the window.
    CStatistikDlg(m_doc, m_view->BoardPicture(), m_view->LargeLayout(), m_ui, m_settings,
                  m_settingsFile, parent)
        .exec();
}

void CMainFrame::ShowMessageOffset(int offset) {
    m_ui.ShowMessage(m_doc.LoadText(offset));
}

void CMainFrame::Run(EBefehl command) {
    // A shortcut can still arrive while the menu entry is disabled; the engine refuses it then.
    if (Command(command).changesTheGame && !m_engine.CommandAllowed())
        return;
    switch (command) {
    case EBefehl::Load:
        // An empty path means the choice was cancelled.
        if (const std::filesystem::path file = ChooseFile(false); !file.empty())
            LoadGame(file);
        break;
    case EBefehl::Save:
        SaveGame();
        break;
    case EBefehl::NewGame:
        NewGame();
        break;
    case EBefehl::SetupMode:
        ToggleSetupMode();
        break;
    case EBefehl::Exit:
        // close() goes through closeEvent, which may defer the close or refuse it.
        close();
        break;
    case EBefehl::PlayerInfo:
        CSpielerInfoDlg(m_doc, this).exec();
        break;
    case EBefehl::Undo:
        UndoOrRedo(false);
        break;
    case EBefehl::Redo:
        UndoOrRedo(true);
        break;
    case EBefehl::Deposit:
        if (const CMeldung refusal = DepositMenuRefusal(m_doc)) {
            m_ui.ShowMessage(refusal.text);
            break;
        }
        // The panel is redrawn after the dialog, whatever was chosen in it.
        Decide(EDecision::Deposit, [this] { CFestgeldDlg(m_doc, m_ui, this).exec(); });
        RefreshPanel();
        break;
    case EBefehl::HighScores:
        CRanglisteDlg(m_doc, false, m_ui, this).exec();
        break;
    case EBefehl::Statistics:
        ShowStatistics(this);
        break;
    case EBefehl::Trade:
        // The whole trade, from its dialog to the partner's answer, is one decision.
        Decide(EDecision::Trade, [this] { Trade(); });
        break;
    case EBefehl::Insurance:
        if (const CMeldung refusal = InsuranceMenuRefusal(m_doc)) {
            m_ui.ShowMessage(refusal.text);
            break;
        }
        Decide(EDecision::Insurance, [this] { CVersicherungDlg(m_doc, m_ui, this).exec(); });
        RefreshPanel();
        break;
    case EBefehl::Warnings:
        Decide(EDecision::Warnings, [this] { BuyWarningsAndRead(m_doc, m_ui); });
        break;
    case EBefehl::Hint:
        ShowHint();
        break;
    case EBefehl::Language:
        ChangeLanguage();
        break;
    case EBefehl::Settings:
        ChangeSettings();
        break;
    case EBefehl::Players:
        ChoosePlayers();
        break;
    case EBefehl::Toolbar:
        // Every tool bar under the window follows the check, not only m_toolbar.
        for (auto* bar : findChildren<QToolBar*>())
            bar->setVisible(m_actions[command]->isChecked());
        break;
    case EBefehl::Statusbar:
        statusBar()->setVisible(m_actions[command]->isChecked());
        break;
    case EBefehl::About:
        ShowAbout();
        break;
    case EBefehl::Help:
        m_help->Show(m_doc.helpContext);
        break;
    default:
        break;
    }
}

// The strong computer's advice for the player whose turn is next; it changes nothing.
void CMainFrame::ShowHint() {
    // A wait cursor shows while the engine works out the hint; the notice then carries the current
    // player's picture.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const CTipp hint = m_engine.Hint();
    QApplication::restoreOverrideCursor();
    m_ui.ShowNotice(hint.text, m_doc.LoadText(kOffsetHint), m_doc.Current().pictureFile);
}

void CMainFrame::Roll() {
    // In setup mode the engine tells why the Space key does not roll.
    if (m_engine.Busy() || (!m_view->RollButton()->isEnabled() && !m_engine.status.setupMode))
        return;
    // The engine is not busy before its first dice frame, so the menu learns it here.
    EnableCommands(true);
    statusBar()->clearMessage();
    m_engine.Roll();
    // The engine sets rollsAgain during the roll; ChangeLanguage says this note again if the
    // language changes while it is shown.
    if (m_engine.status.rollsAgain)
        statusBar()->showMessage(Text(m_doc.LoadText(kOffsetRollAgain)));
    UpdateCommands();
    // Set by closeEvent during the turn; now that the engine is idle, close runs through
    // closeEvent again.
    if (m_closeRequested)
        close();
}

bool CMainFrame::ConfirmAbort() {
    return m_engine.ConfirmAbort();
}

bool CMainFrame::AbortGame() {
    // When the engine keeps the game, the board is left alone and false is returned.
    if (!m_engine.AbortGame())
        return false;
    AfterBoardChange();
    return true;
}

void CMainFrame::AfterBoardChange() {
    statusBar()->clearMessage();
    m_view->LoadBoardPicture();
    m_view->update();
    RefreshPanel();
    UpdateTitle();
}

void CMainFrame::NewGame() {
    // The current game is given up only after the player confirms.
    if (ConfirmAbort())
        AbortGame();
}

void CMainFrame::LoadGame(const std::filesystem::path& file) {
    const CDateiErgebnis result = m_engine.LoadGame(file);
    // Only a successful load joins the recent list. A failure shows its message when it names one,
    // and the board is redrawn either way.
    ReportRefusal(file, result.reason);
    if (result)
        RememberGame(file);
    else if (result.message > 0)
        ShowMessageOffset(result.message);
    AfterBoardChange();
}

bool CMainFrame::SaveGame() {
    const std::filesystem::path file = ChooseFile(true);
    // Cancelling the choice returns false, which OfferToSave turns into keeping the window open.
    if (file.empty())
        return false;
    const CDateiErgebnis result = m_engine.SaveGame(file);
    if (!result) {
        if (result.message > 0)
            ShowMessageOffset(result.message);
        return false;
    }
    // Only a file that was written is remembered.
    RememberGame(file);
    UpdateTitle();
    return true;
}

void CMainFrame::RememberGame(const std::filesystem::path& file) {
    // Stored at once, then the recent menu is rebuilt from the new list.
    m_settings.RememberGame(file);
    m_settings.Save(m_settingsFile);
    RefreshRecentMenu();
}

// The folder of the last game saved or loaded, else the user's documents.
QString CMainFrame::FileFolder() const {
    std::error_code ec;
    // A remembered folder that no longer exists falls back to the documents folder.
    if (const std::filesystem::path folder = m_settings.GameFolder();
        !folder.empty() && std::filesystem::is_directory(folder, ec))
        return QString::fromStdString(folder.string());
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

std::filesystem::path CMainFrame::ChooseFile(bool save) {
    // When set, m_chooseFile answers instead of the dialog.
    if (m_chooseFile)
        return m_chooseFile(save);
    QFileDialog dialog(this);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setDirectory(FileFolder());
    dialog.setNameFilter(m_doc.languageBase == kGerman ? tr("Kontorix-Spielstand (*.kxs)")
                                                       : tr("Kontorix saved game (*.kxs)"));
    // kxs is added to a name typed without a suffix.
    dialog.setDefaultSuffix(QStringLiteral("kxs"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().front().toStdString();
}

// The sheet works on the game itself; OK stores everything and applies the board's look, the
// music and the volumes at once.
void CMainFrame::ChangeSettings() {
    // The current game must be given up first; a No, or an engine that keeps the game, leaves
    // everything as it was.
    if (!ConfirmAbort() || !AbortGame())
        return;
    // The music state before the sheet, so ApplyMusicSettings can tell what changed.
    const std::string oldMusic = m_doc.musicFile;
    const bool musicWasOn = m_doc.backgroundMusic;
    CMyPropertySheet sheet(m_doc, m_ui, m_settings, this);
    if (sheet.exec() != QDialog::Accepted)
        return;
    // A failed configuration write is reported, but the look and the program settings are still
    // stored, and the board and sound are applied.
    if (const CDateiErgebnis written = WriteConfiguration(m_doc); !written)
        ShowMessageOffset(written.message);
    m_settings.StoreLook(m_doc);
    m_settings.Save(m_settingsFile);
    AfterBoardChange();
    m_ui.SetVolumes(m_settings.SoundVolume(), m_settings.MusicVolume());
    m_ui.ApplyMusicSettings(musicWasOn, oldMusic);
}

void CMainFrame::ChoosePlayers() {
    if (!ConfirmAbort() || !AbortGame())
        return;
    // Only OK writes the configuration and the settings. The panel is redrawn even after a Cancel.
    if (CMitspielerDlg(m_doc, m_ui, this).exec() == QDialog::Accepted) {
        if (const CDateiErgebnis written = WriteConfiguration(m_doc); !written)
            ShowMessageOffset(written.message);
        // The strengths have no line in the configuration file.
        m_settings.StoreComputerStrengths(m_doc.players);
        m_settings.Save(m_settingsFile);
    }
    RefreshPanel();
}

// Everything follows at once: the board, the panel, the names, the menus and Qt's own buttons.
void CMainFrame::ChangeLanguage() {
    const int before = m_doc.languageBase;
    CSpracheDlg dialog(m_doc.languageBase, this);
    dialog.exec();
    // Called even when the same language is chosen. Only a real change relabels the window, but a
    // failed write is reported either way.
    const CDateiErgebnis written = ::ChangeLanguage(m_doc, dialog.LanguageBase());
    if (m_doc.languageBase != before) {
        CKontorixApp::LoadQtTranslations(m_doc.languageBase);
        ShowLanguage();
        // A note still in the status bar is said again in the new language.
        const QString note = statusBar()->currentMessage();
        // After a German roll-again note, switching to English finds the note equal to the German
        // text and shows the English one; other notes stay as they are.
        for (const int offset : {kOffsetRollAgain, kOffsetNoSoundDevice})
            if (!note.isEmpty() && note == Text(LoadText(before, offset)))
                statusBar()->showMessage(Text(m_doc.LoadText(offset)));
        m_view->LanguageChanged();
        m_log->LanguageChanged();
        RefreshPanel();
        UpdateTitle();
    }
    if (!written)
        ShowMessageOffset(written.message);
}

void CMainFrame::ShowAbout() {
    const bool english = m_doc.languageBase != kGerman;
    const QString text =
        english ? tr("<h3>Kontorix %1</h3><p>A board game about shops and business chains for up "
                     "to four players at one computer.</p><p>Pictures, sounds, music, questions "
                     "and mail cards are the Kontorix developers' own work.</p><p>Free software "
                     "under the GNU General Public License, version 3 or later.</p>")
                : tr("<h3>Kontorix %1</h3><p>Ein Brettspiel um Geschäfte und Geschäftsketten für "
                     "bis zu vier Spieler an einem Computer.</p><p>Bilder, Klänge, Musik, Fragen "
                     "und Postkarten sind eigene Arbeit der Kontorix-Entwickler.</p><p>Freie "
                     "Software unter der GNU General Public License, Version 3 oder später.</p>");
    // %1 takes the document's version text.
    QMessageBox::about(this, english ? tr("About Kontorix") : tr("Über Kontorix"),
                       text.arg(Text(m_doc.versionText)));
}

// The marks stay on the board afterwards, so a refused deal can be changed and offered again.
void CMainFrame::Trade() {
    CVerhandeln trade(m_doc);
    // A refused trade shows why before any dialog opens.
    if (const CMeldung& refusal = trade.Refusal()) {
        m_ui.ShowMessage(refusal.text);
        return;
    }
    CVerhandelnDlg dialog(m_doc, trade.Deal(), EVerhandlungsart::OwnProposal, m_ui, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (const CMeldung problem = trade.Propose(dialog.ProposerCash(), dialog.PartnerCash())) {
        m_ui.ShowMessage(problem.text);
        return;
    }
    // Only a person is asked; for a computer partner false is passed and Conclude decides.
    const bool personAccepts = !trade.PartnerIsComputer() && m_ui.AskYesNo(trade.PartnerQuestion());
    const CVerhandeln::CAbschluss outcome = trade.Conclude(m_engine, personAccepts);
    // The board shows the shops with their new owners while the answer is read.
    if (outcome.gameOver)
        AfterBoardChange();
    else if (outcome.booked)
        RefreshPanel();
    // When a reason is given, it follows the message after a blank line.
    if (outcome.message)
        m_ui.ShowMessage(outcome.reason.empty() ? outcome.message.text
                                                : outcome.message.text + "\n\n" + outcome.reason);
}

void CMainFrame::ClickField(int field) {
    // Ignored during a turn and for a number outside the board.
    if (m_engine.Busy() || !IsValidField(field))
        return;
    if (m_engine.status.setupMode) {
        SetUpShop(field);
        return;
    }
    if (m_doc.fields[field].IsBusiness()) {
        EUrkundenwahl choice = EUrkundenwahl::None;
        {
            CUrkundeDlg deed(m_doc, field, EUrkundeModus::Board, m_ui, this);
            deed.exec();
            choice = deed.Result();
        }
        if (choice == EUrkundenwahl::Expand) {
            // Expand brackets its own decision.
            Expand(field);
            return;
        }
        bool done = false;
        // Only Mark is bracketed as a mark; every other choice is bracketed as a shop sale.
        Decide(choice == EUrkundenwahl::Mark ? EDecision::Mark : EDecision::SellShop,
               [&] { done = ApplyDeedChoice(m_doc, field, choice).done; });
        if (done) {
            m_view->InvalidateOwnerStrip(field);
            m_view->InvalidateLevelStrip(field);
            RefreshPanel();
        }
        return;
    }
    // The price-rise field opens the player information and the ignorance field the cash dialog;
    // any other field does nothing.
    if (field == feld::kPriceRise)
        CSpielerInfoDlg(m_doc, this).exec();
    else if (field == feld::kIgnorance)
        CKasseDlg(m_doc, this).exec();
}

// The deed's mark button without the deed: the M key on the board.
void CMainFrame::MarkField(int field) {
    if (m_engine.Busy() || m_engine.status.setupMode || !IsValidField(field))
        return;
    // Unlike the deed's mark button, this change is not bracketed by Decide.
    if (ApplyDeedChoice(m_doc, field, EUrkundenwahl::Mark).done) {
        m_view->InvalidateLevelStrip(field);
        m_view->SetFocusField(field); // tells a screen reader the field's new state
    }
}

void CMainFrame::Expand(int field) {
    int choice = 0;
    {
        CAusbauDlg dialog(m_doc, field, this);
        if (dialog.exec() != QDialog::Accepted)
            return;
        choice = dialog.Choice();
    }
    CErgebnis result;
    // A choice above 0 builds; 0 or less sells stages.
    Decide(choice > 0 ? EDecision::Build : EDecision::SellStages,
           [&] { result = ApplyExpansion(m_doc, field, choice); });
    if (result.message)
        m_ui.ShowMessage(result.message.text);
    if (result.done) {
        m_view->InvalidateLevelStrip(field);
        RefreshPanel();
    }
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    // A close during a turn waits for the turn; it is carried out when the turn returns.
    if (m_engine.Busy()) {
        m_closeRequested = true;
        event->ignore();
        return;
    }
    m_closeRequested = false;
    // An unsaved game asks first. Cancel, or a save that was cancelled or failed, keeps the window
    // open.
    if (m_engine.UnsavedGame() && !OfferToSave()) {
        event->ignore();
        return;
    }
    // What was decided since the last turn (stages, deposits, trades) is kept for the next start.
    m_engine.WriteAutosave();
    event->accept();
}

// Yes saves (the close waits for a file that was written), No quits, Cancel stays.
bool CMainFrame::OfferToSave() {
    switch (m_ui.AskYesNoCancel(m_doc.LoadText(kOffsetSaveBeforeQuit))) {
    case QMessageBox::Yes:
        return SaveGame();
    case QMessageBox::No:
        return true;
    default:
        return false;
    }
}
