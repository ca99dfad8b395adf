/*
 * Tests of the log pane: a test window plays rolls until the game's log holds enough records, and
 * the pane's list lines are then compared with EventLine for each record. The tests drive the
 * player, group and text filters, click a line to check what the board highlights, switch the
 * language, and route computers' notices into the log instead of dialogs. Toggled pane settings
 * are read back from the stored program settings file. A parameterized shot test grabs the window
 * in both layouts and both languages.
 */
#include "TestPaths.h"
#include "TestWindow.h"
#include "core/texts/Protokoll.h"
#include "engine/seats/Mensch.h"
#include "ui/board/KontorixView.h"
#include "ui/dialogs/NachrichtDlg.h"
#include "ui/log/ProtokollFenster.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Rows the filters hide stay in the list, so only rows not hidden count, in list order, for a
// direct comparison with the expected lines.
std::vector<QString> VisibleLines(const QListWidget& lines) {
    std::vector<QString> shown;
    for (int row = 0; row < lines.count(); ++row)
        if (!lines.item(row)->isHidden())
            shown.push_back(lines.item(row)->text());
    return shown;
}

// Looks through the entries of every menu in the bar, not one menu only, and compares the whole
// text with its ampersand. Bar actions without a submenu are skipped; the result is null when
// nothing matches.
QAction* ViewMenuEntry(CMainFrame& frame, const QString& text) {
    for (QAction* menu : frame.menuBar()->actions())
        if (menu->menu())
            for (QAction* a : menu->menu()->actions())
                if (a->text() == text)
                    return a;
    return nullptr;
}

// Plays until the log holds at least `count` events.
void PlayEvents(CTestWindow& w, size_t count) {
    // Capped at 40 rolls so a game that logs slowly cannot loop forever; a caller that needs the
    // count checks it afterwards.
    for (int turn = 0; turn < 40 && w.doc.log.Records().size() < count; ++turn)
        w.Roll();
}

TEST(LogPaneTest, TheViewMenuShowsItAndKontorixConfRemembersIt) {
    CTestWindow w;
    CProtokollFenster& pane = w.Frame().Log();
    EXPECT_FALSE(pane.isVisible()) << "hidden until the player asks for it";
    QAction* entry = ViewMenuEntry(w.Frame(), QStringLiteral("Spielprot&okoll"));
    ASSERT_NE(entry, nullptr);
    // Triggering the menu entry must both show the pane and store that choice.
    entry->trigger();
    EXPECT_TRUE(pane.isVisible());
    // The settings file is loaded anew from the window's folder, so the value shows what was
    // written to disk at the toggle.
    CProgrammeinstellungen stored;
    stored.Load(w.Folder() / CProgrammeinstellungen::kFileName);
    EXPECT_EQ(stored.Number(CProtokollFenster::kShownSetting, -1, 0, 1), 1);

    entry->trigger();
    EXPECT_FALSE(pane.isVisible());
    // Reloaded again, because `stored` still holds the value read before the second toggle.
    stored.Load(w.Folder() / CProgrammeinstellungen::kFileName);
    EXPECT_EQ(stored.Number(CProtokollFenster::kShownSetting, -1, 0, 1), 0);
}

TEST(LogPaneTest, EveryEventOfTheGameIsALineNewestAtTheBottom) {
    CTestWindow w;
    w.Frame().Log().show();
    PlayEvents(w, 8);
    const QListWidget& lines = *w.Frame().Log().Lines();
    const auto& records = w.doc.log.Records();
    ASSERT_GE(records.size(), 8u);
    // The window's game began before the first roll; the pane shows everything since.
    ASSERT_EQ(static_cast<size_t>(lines.count()), records.size());
    // The last record is the bottom line and the first record is the top line, which fixes the
    // order at both ends.
    EXPECT_EQ(lines.item(lines.count() - 1)->text().toStdString(),
              EventLine(w.doc, records.back()));
    EXPECT_EQ(lines.item(0)->text().toStdString(), EventLine(w.doc, records.front()));
}

TEST(LogPaneTest, FiltersByPlayerByKindAndByText) {
    CTestWindow w;
    CProtokollFenster& pane = w.Frame().Log();
    pane.show();
    PlayEvents(w, 12);
    const QListWidget& lines = *pane.Lines();
    const auto& records = w.doc.log.Records();

    // findData(1) picks the entry whose data is player index 1. setCurrentIndex does not emit
    // activated, which Qt sends only for a user's choice, so the test emits it to filter as a
    // click would.
    pane.PlayerFilter()->setCurrentIndex(pane.PlayerFilter()->findData(1));
    emit pane.PlayerFilter()->activated(pane.PlayerFilter()->currentIndex());
    std::vector<QString> franks;
    for (const auto& e : records)
        if (Concerns(e, 1))
            franks.push_back(QString::fromStdString(EventLine(w.doc, e)));
    // Without this, an empty expectation could match an empty list and pass for nothing.
    EXPECT_FALSE(franks.empty());
    EXPECT_EQ(VisibleLines(lines), franks);

    // Index 0 is taken as the entry that lets every player through, since the expected moves
    // ignore players.
    pane.PlayerFilter()->setCurrentIndex(0);
    pane.GroupFilter()->setCurrentIndex(
        pane.GroupFilter()->findData(static_cast<int>(EEreignisgruppe::Moves)));
    emit pane.GroupFilter()->activated(pane.GroupFilter()->currentIndex());
    std::vector<QString> moves;
    for (const auto& e : records)
        if (GroupOf(e.kind) == EEreignisgruppe::Moves)
            moves.push_back(QString::fromStdString(EventLine(w.doc, e)));
    EXPECT_EQ(VisibleLines(lines), moves);

    pane.GroupFilter()->setCurrentIndex(0);
    emit pane.GroupFilter()->activated(0);
    // The search is typed in capitals while the lines begin in mixed case, so the text filter must
    // ignore case, umlaut included. setText emits textChanged, so nothing needs emitting here.
    pane.SearchField()->setText(QStringLiteral("VEZUV WÜRFELT"));
    for (const QString& line : VisibleLines(lines))
        EXPECT_TRUE(line.startsWith(QStringLiteral("Vezuv würfelt"))) << line.toStdString();
    // Ensures the loop above checked at least one line.
    EXPECT_FALSE(VisibleLines(lines).empty());
}

TEST(LogPaneTest, ALineAboutAFieldFramesItOnTheBoard) {
    CTestWindow w;
    CProtokollFenster& pane = w.Frame().Log();
    pane.show();
    PlayEvents(w, 4);
    QListWidget& lines = *pane.Lines();
    int row = 0;
    // Finds the first move line by its German wording.
    while (row < lines.count() && !lines.item(row)->text().contains(QStringLiteral(" zieht auf ")))
        ++row;
    ASSERT_LT(row, lines.count());
    // The rect is taken before scrolling and must not be null for the row; the click uses the rect
    // computed after scrollToItem, so it lands on the row.
    const QRect rect = lines.visualItemRect(lines.item(row));
    lines.scrollToItem(lines.item(row));
    QTest::mouseClick(lines.viewport(), Qt::LeftButton, {},
                      lines.visualItemRect(lines.item(row)).center());
    EXPECT_FALSE(rect.isNull());
    // Each line keeps its record's index under Qt::UserRole; the board must highlight that
    // record's destination field.
    const size_t record = lines.item(row)->data(Qt::UserRole).toULongLong();
    EXPECT_EQ(w.View().HighlightedField(), w.doc.log.Records()[record].to);
}

TEST(LogPaneTest, TheLinesFollowTheGamesLanguage) {
    CTestWindow w;
    CProtokollFenster& pane = w.Frame().Log();
    pane.show();
    PlayEvents(w, 3);
    // The language is changed on the document directly, and LanguageChanged tells the pane, so no
    // language dialog is needed.
    w.doc.languageBase = kEnglish;
    pane.LanguageChanged();
    EXPECT_EQ(pane.windowTitle(), QStringLiteral("Game log"));
    // The first line was made in German, so this shows existing lines are rewritten, not only new
    // ones.
    EXPECT_TRUE(pane.Lines()->item(0)->text().startsWith(QStringLiteral("Vezuv rolls ")))
        << pane.Lines()->item(0)->text().toStdString();
    EXPECT_EQ(pane.toggleViewAction()->text(), QStringLiteral("Game &log"));
    EXPECT_EQ(pane.GroupFilter()->itemText(0), QStringLiteral("All events"));
}

// With the computers' notices in the log, the same game asks for fewer clicks and plays the same.
TEST(LogPaneTest, ComputerNoticesInTheLogSpareTheDialogsAndChangeNothing) {
    // Both windows play the same twelve rolls; only `aside` sends computer notices to the log.
    CTestWindow dialogs;
    CTestWindow aside;
    // The second entry of the notices menu is the in-log choice; the test depends on that order.
    QAction* inLog = aside.Frame().Log().NoticesMenu()->actions()[1];
    inLog->trigger();
    EXPECT_TRUE(aside.Frame().Log().NoticesInLog());
    CProgrammeinstellungen stored;
    stored.Load(aside.Folder() / CProgrammeinstellungen::kFileName);
    EXPECT_EQ(stored.Number(CProtokollFenster::kNoticesSetting, -1, 0, 1), 1);
    for (int turn = 0; turn < 12; ++turn) {
        dialogs.Roll();
        aside.Roll();
    }
    // Equal states mean routing notices changes nothing in the game, while fewer answered dialogs
    // show clicks were spared.
    EXPECT_EQ(aside.GameState(), dialogs.GameState());
    EXPECT_LT(aside.answers.seen.size(), dialogs.answers.seen.size());
    int notices = 0;
    const QListWidget& lines = *aside.Frame().Log().Lines();
    // Notices in the log appear as italic lines; the count is the number of italic rows.
    for (int row = 0; row < lines.count(); ++row)
        notices += lines.item(row)->font().italic();
    EXPECT_GT(notices, 0);
    EXPECT_FALSE(aside.Frame().statusBar()->currentMessage().isEmpty());
}

// A person playing from another computer: asked like a person, but not sitting at this one.
class CPersonElsewhere : public CMensch {
public:
    using CMensch::CMensch;
    // Keeps CMensch's behaviour but reports the seat as away from this computer.
    bool AtThisComputer() const override { return false; }
};

// Only a person in front of this screen keeps the notices about their player as dialogs.
TEST(LogPaneTest, NoticesGoAsideUnlessAPersonAtThisComputerPlays) {
    enum class ESeat { PersonHere, Computer, PersonElsewhere };
    const struct {
        ESeat seat;
        bool aside;
    } rows[] = {
        {ESeat::PersonHere, false}, {ESeat::Computer, true}, {ESeat::PersonElsewhere, true}};
    for (const auto& row : rows) {
        CTestWindow w;
        // Each row starts a fresh window with notices sent to the log.
        w.Frame().Log().NoticesMenu()->actions()[1]->trigger();
        const int player = 1;
        w.doc.players[player].computer = row.seat == ESeat::Computer;
        if (row.seat == ESeat::PersonElsewhere)
            w.engine.Seats().Give(player, std::make_unique<CPersonElsewhere>(w.engine, player));
        // Player 1 is the current player, so the notice concerns that player's seat.
        w.doc.current = player;
        const int before = w.Frame().Log().Lines()->count();
        w.ui.ShowNotice("Die Miete ist gestiegen.", "Post", "");
        // A notice set aside opens no dialog and adds exactly one log line; otherwise it opens one
        // dialog and leaves the log as it was.
        EXPECT_EQ(w.answers.Count<CNachrichtDlg>(), row.aside ? 0 : 1)
            << static_cast<int>(row.seat);
        EXPECT_EQ(w.Frame().Log().Lines()->count(), before + (row.aside ? 1 : 0))
            << static_cast<int>(row.seat);
    }
}

struct CAnsicht {
    const char* name;
    bool large;
    int language;
};

class LogPaneShotTest : public ::testing::TestWithParam<CAnsicht> {};

// The pane with a game under way in both layouts and languages, for the eye: fits the window,
// nothing cut off.
TEST_P(LogPaneShotTest, FitsTheWindow) {
    const CAnsicht& row = GetParam();
    CTestWindow w(row.large);
    w.doc.languageBase = row.language;
    w.Frame().Log().LanguageChanged();
    w.View().LanguageChanged();
    w.Frame().Log().show();
    PlayEvents(w, 30);
    // Lets pending events run so the layout settles before sizes are read.
    QTest::qWait(0);
    EXPECT_GE(w.View().width(), w.View().minimumSizeHint().width());
    EXPECT_GE(w.View().height(), w.View().minimumSizeHint().height());
    // The window must stay within the screen size of its layout: 800 by 600 for small, 1280 by
    // 1024 for large.
    EXPECT_LE(w.Frame().width(), row.large ? 1280 : 800);
    EXPECT_LE(w.Frame().height(), row.large ? 1024 : 600);
    const QDir folder(QStringLiteral(KONTORIX_SCREENSHOT_DIR));
    folder.mkpath(QStringLiteral("."));
    EXPECT_TRUE(w.Frame().grab().save(
        folder.filePath(QStringLiteral("logpane-%1.png").arg(QString::fromUtf8(row.name)))));
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, LogPaneShotTest,
    ::testing::Values(CAnsicht{"small-de", false, kGerman}, CAnsicht{"small-en", false, kEnglish},
                      CAnsicht{"large-de", true, kGerman}, CAnsicht{"large-en", true, kEnglish}),
    [](const auto& row) { return QString::fromUtf8(row.param.name).remove('-').toStdString(); });

} // namespace
