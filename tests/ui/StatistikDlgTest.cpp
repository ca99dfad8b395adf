/*
 * Checks the statistics dialog. The command sits in the game menu and on the first tool bar, and
 * the charts match what ComputeStatistics derives from the document. Pictures and CSV files are
 * exported and the folder is remembered, the high-score list offers the dialog, and the landing
 * map finds fields at their drawn places. Every layout also fits and is pictured. PlayRounds rolls
 * until there are figures to show, and OpenStatistics runs the command with an onDialog hook that
 * hands the modal dialog to a check and then accepts it.
 */
#include "ui/stats/StatistikDlg.h"

#include "DialogCheck.h"
#include "TestPaths.h"
#include "TestWindow.h"
#include "core/texts/Statistik.h"
#include "ui/app/Text.h"
#include "ui/board/KontorixView.h"
#include "ui/scores/RanglisteDlg.h"
#include "ui/stats/LandingMap.h"

#include <QApplication>
#include <QBarSeries>
#include <QBarSet>
#include <QChartView>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineSeries>
#include <QMenuBar>
#include <QStackedBarSeries>
#include <QTabWidget>
#include <QToolBar>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Plays until the game has seen a few rounds.
void PlayRounds(CTestWindow& w, int rolls) {
    // The 200-turn cap stops the loop even if the roll count never reaches the goal; the count is
    // recomputed from the document after each roll.
    for (int turn = 0; turn < 200 && ComputeStatistics(w.doc).rolls < rolls; ++turn)
        w.Roll();
    // A failed ASSERT here ends only this helper; the calling test carries on.
    ASSERT_GE(ComputeStatistics(w.doc).rolls, rolls);
}

// The statistics dialog the command opens, looked at by `look` while it is open.
void OpenStatistics(CTestWindow& w, const std::function<void(CStatistikDlg&)>& look) {
    bool opened = false;
    // Only the statistics dialog is taken; for any other dialog the hook returns false.
    w.answers.onDialog = [&](QDialog* dialog) {
        auto* statistics = qobject_cast<CStatistikDlg*>(dialog);
        if (!statistics)
            return false;
        opened = true;
        look(*statistics);
        statistics->accept();
        return true;
    };
    w.Frame().Run(EBefehl::Statistics);
    // The hook is cleared afterwards because it captures references to locals of this call.
    w.answers.onDialog = {};
    EXPECT_TRUE(opened);
}

TEST(StatistikDlgTest, TheGameMenuAndTheToolBarOfferItInBothLanguages) {
    CTestWindow w;
    QAction* action = w.Frame().Action(EBefehl::Statistics);
    EXPECT_EQ(action->text(), QStringLiteral("S&tatistik anzeigen"));
    // The window starts in German, while CommandText with true gives the English text of the same
    // command.
    EXPECT_EQ(CommandText(EBefehl::Statistics, true), QStringLiteral("S&tatistics"));
    // The first menu of the menu bar is the one that must hold the action.
    QMenu* game = w.Frame().menuBar()->actions().front()->menu();
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->actions().contains(action));
    const auto bars = w.Frame().findChildren<QToolBar*>();
    ASSERT_FALSE(bars.isEmpty());
    EXPECT_TRUE(bars.front()->actions().contains(action));
    EXPECT_FALSE(action->icon().isNull());
}

TEST(StatistikDlgTest, ChartsShowTheFiguresOfTheRunningGame) {
    CTestWindow w;
    PlayRounds(w, 12);
    // The figures are computed before the dialog opens, so the dialog must show the same state of
    // the game.
    const CStatistik expected = ComputeStatistics(w.doc);
    OpenStatistics(w, [&](CStatistikDlg& dialog) {
        EXPECT_EQ(w.doc.helpContext, CStatistikDlg::kHelpContext);
        const CStatistik& shown = dialog.Figures();
        EXPECT_EQ(shown.wealth, expected.wealth);
        EXPECT_EQ(shown.diceSums, expected.diceSums);

        // One line per player in the player's colour, a point per round.
        const auto lines = dialog.Chart(0)->chart()->series();
        ASSERT_EQ(lines.size(), 2); // players 1 and 2 play in the test window
        for (int p = 0; p < 2; ++p) {
            auto* line = qobject_cast<QLineSeries*>(lines[p]);
            ASSERT_NE(line, nullptr);
            EXPECT_EQ(line->name(), Text(w.doc.players[p].name));
            // The pen colour comes from the document's palette, so a palette change changes the
            // expected colour too.
            const CFarbe colour = PlayerColour(w.doc.palette, p);
            EXPECT_EQ(line->pen().color(), QColor(colour.r, colour.g, colour.b));
            // Each line needs one point per entry of the wealth history, and its last point is the
            // player's current wealth.
            ASSERT_EQ(static_cast<size_t>(line->count()), expected.wealth.size());
            EXPECT_EQ(line->at(line->count() - 1).y(), w.doc.players[p].wealth);
        }

        // Income above zero, spending below, per player.
        auto* money = qobject_cast<QStackedBarSeries*>(dialog.Chart(1)->chart()->series().front());
        ASSERT_NE(money, nullptr);
        // Each money source has two bar sets: the even index holds income and the odd index holds
        // spending negated, for example source 1 in sets 2 and 3.
        ASSERT_EQ(money->count(), 2 * kMoneySources);
        for (int source = 0; source < kMoneySources; ++source)
            for (int p = 0; p < 2; ++p) {
                EXPECT_EQ(money->barSets()[2 * source]->at(p), expected.income[p][source]);
                EXPECT_EQ(money->barSets()[2 * source + 1]->at(p), -expected.spending[p][source]);
            }

        // The dice rolled beside what fair dice give, and the verdict in words.
        const auto dice = dialog.Chart(2)->chart()->series();
        ASSERT_EQ(dice.size(), 2);
        auto* rolled = qobject_cast<QBarSeries*>(dice[0])->barSets().front();
        auto* fair = qobject_cast<QLineSeries*>(dice[1]);
        for (int i = 0; i < kDiceSums; ++i) {
            EXPECT_EQ(rolled->at(i), expected.diceSums[i]);
            // The fair expectation is the roll count times the share of that sum, with index 0
            // standing for kLowestDiceSum.
            EXPECT_DOUBLE_EQ(fair->at(i).y(), expected.rolls * DiceSumShare(kLowestDiceSum + i));
        }
        EXPECT_EQ(dialog.Verdict()->text(), Text(DiceVerdictText(w.doc, JudgeDice(expected))));

        // The heat map's deepest red is named with its count.
        const auto most = std::max_element(expected.landings.begin(), expected.landings.end());
        // The text is German because the test window's language is never changed in this test.
        const QString scale =
            QStringLiteral("Tiefrot: %1, %2-mal")
                .arg(Text(w.doc.FieldName(static_cast<int>(most - expected.landings.begin()))))
                .arg(*most);
        QStringList texts;
        // Tab 3 is the heat map; any label on it may carry the scale text.
        for (const QLabel* label : dialog.Tabs()->widget(3)->findChildren<QLabel*>())
            texts << label->text();
        EXPECT_TRUE(texts.contains(scale)) << scale.toStdString();
    });
    // The dialog sets its own help context while it is open and puts back 0 when it closes.
    EXPECT_EQ(w.doc.helpContext, 0) << "the help topic goes back with the dialog";
}

TEST(StatistikDlgTest, ExportsThePictureAndTheTableInTheLastFolder) {
    CTestWindow w;
    PlayRounds(w, 6);
    const QString folder = QString::fromStdString((w.Folder() / "exports").string());
    ASSERT_TRUE(QDir().mkpath(folder));
    OpenStatistics(w, [&](CStatistikDlg& dialog) {
        QString suggested;
        // The chooser receives the suggested name and the filter's text offset; the CSV filter
        // gets a .csv path and every other filter gets a .png path.
        dialog.SetChooser([&](const QString& name, int filter) {
            suggested = name;
            return folder + QLatin1Char('/') +
                   (filter == kOffsetStatsCsvFilter ? QStringLiteral("figures.csv")
                                                    : QStringLiteral("dice.png"));
        });
        // Tab 2 is the dice chart, and the picture saved is that of the current tab at the tab's
        // size.
        dialog.Tabs()->setCurrentIndex(2);
        ASSERT_TRUE(dialog.SavePicture());
        EXPECT_TRUE(suggested.endsWith(QStringLiteral(".png")));
        const QImage picture(folder + QStringLiteral("/dice.png"));
        EXPECT_EQ(picture.size(), dialog.Tabs()->currentWidget()->size());

        ASSERT_TRUE(dialog.SaveCsv());
        QFile csv(folder + QStringLiteral("/figures.csv"));
        ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
        EXPECT_EQ(csv.readAll().toStdString(), StatisticsCsv(w.doc, dialog.Figures()));

        // A folder that is not there: nothing written, and the player is told.
        const size_t before = w.answers.seen.size();
        // A subfolder that does not exist makes the write fail, and exactly one German message
        // must follow.
        dialog.SetChooser(
            [&](const QString&, int) { return folder + QStringLiteral("/gone/x.csv"); });
        EXPECT_FALSE(dialog.SaveCsv());
        ASSERT_EQ(w.answers.Messages(before).size(), 1u);
        EXPECT_TRUE(w.answers.Messages(before).front().startsWith(QStringLiteral("Die Datei ")));
    });
    // The settings are read back from disk to show that the export folder was written there, not
    // only held in memory.
    CProgrammeinstellungen stored;
    stored.Load(w.Folder() / CProgrammeinstellungen::kFileName);
    EXPECT_EQ(stored.Text(CStatistikDlg::kFolderSetting), folder.toStdString());
}

// The high-score list at a game's end offers the statistics of the game that just ended.
TEST(StatistikDlgTest, TheHighScoreListAtTheEndOffersTheFinishedGame) {
    CTestWindow w;
    PlayRounds(w, 6);
    const CStatistik finished = ComputeStatistics(w.doc);
    bool offered = false;
    bool shown = false;
    w.answers.onDialog = [&](QDialog* dialog) {
        if (auto* statistics = qobject_cast<CStatistikDlg*>(dialog)) {
            shown = true;
            // The statistics dialog opens on top of the high-score list, so the list must be its
            // parent.
            EXPECT_NE(dynamic_cast<CRanglisteDlg*>(statistics->parentWidget()), nullptr);
            EXPECT_EQ(statistics->Figures().wealth, finished.wealth);
            statistics->accept();
            return true;
        }
        if (auto* scores = dynamic_cast<CRanglisteDlg*>(dialog)) {
            QPushButton* button = Button(*scores, Text(w.doc.LoadText(kOffsetStatsButton)));
            offered = button != nullptr;
            if (button)
                button->click();
            scores->accept();
            return true;
        }
        return false;
    };
    // The statistics dialog is opened from inside the hook handling the high-score list, so both
    // branches run during this call.
    w.ui.ShowHighScores();
    w.answers.onDialog = {};
    EXPECT_TRUE(offered);
    EXPECT_TRUE(shown);
}

TEST(LandingMapTest, EachFieldIsFoundWhereItIsDrawnAndNamedWithItsCount) {
    CTestWindow w;
    std::array<int, kFieldCount> landings{};
    // Counts cycle through 0 to 6, so neighbouring fields differ and a wrong hit is noticed.
    for (int f = 0; f < kFieldCount; ++f)
        landings[f] = f % 7;
    for (const bool large : {false, true}) {
        CLandingMap map(w.doc, w.View().BoardPicture(), large, landings);
        map.resize(400, 300);
        for (int f = 0; f < kFieldCount; ++f) {
            const QRectF r = map.FieldRect(f);
            EXPECT_EQ(map.FieldAt(r.center().toPoint()), f);
            EXPECT_TRUE(QRectF(map.rect()).contains(r)) << "field " << f;
            // No field may be taller than an eleventh of the 300-pixel height, about 27.3; 1e-9
            // absorbs floating-point error.
            EXPECT_LE(r.height(), 300 / 11.0 + 1e-9);
        }
        // The point (200, 150) is the centre of the 400 by 300 map, where no field lies.
        EXPECT_EQ(map.FieldAt(QPoint(200, 150)), -1) << "the board's middle is no field";
    }
}

// Both languages and both layouts: every page fits, and a picture of each chart to look at.
class StatistikLayoutTest : public ::testing::TestWithParam<std::tuple<int, bool>> {};

TEST_P(StatistikLayoutTest, EveryChartFitsAndIsPictured) {
    const auto [language, large] = GetParam();
    CTestWindow w(large);
    w.doc.SetLanguage(language);
    // The board picture is reloaded after the language changes, so the map draws on the picture
    // for that language.
    w.View().LoadBoardPicture();
    PlayRounds(w, 40);
    CStatistikDlg dialog(w.doc, w.View().BoardPicture(), large, w.ui, w.settings,
                         w.Folder() / CProgrammeinstellungen::kFileName);
    // The large layout's screen has room for larger charts; the dialog opens larger there.
    if (large) {
        dialog.show();
        // The large layout is measured on the large screen after showing; the small layout only
        // needs its layout to fit.
        ExpectFitsScreen(dialog, kLargeScreen);
    } else {
        ExpectLayoutFits(dialog);
    }
    // The verdict and the heat-map labels are put together at run time, so they are passed to the
    // table check as composed texts.
    QStringList composed{dialog.Verdict()->text()};
    for (const QLabel* label : dialog.Tabs()->widget(3)->findChildren<QLabel*>())
        composed << label->text();
    ExpectTextsFromTable(dialog, w.doc, composed);
    SaveScreenshot(dialog, QStringLiteral("statistics"), w.doc);
    // Each chart at the size the dialog opens with in the layout.
    const QDir folder(QStringLiteral(KONTORIX_SCREENSHOT_DIR));
    // The two-argument arg fills %1 and %2 and leaves %3, so "statistics-large-de-%3.png" later
    // becomes "statistics-large-de-dice.png" for tab 2.
    const QString name =
        QStringLiteral("statistics-%1-%2-%3.png")
            .arg(large ? QStringLiteral("large") : QStringLiteral("small"),
                 language == kGerman ? QStringLiteral("de") : QStringLiteral("en"));
    // pages[tab] needs a name for every tab the dialog has.
    const QStringList pages{"wealth", "money", "dice", "fields"};
    dialog.resize(large ? QSize(1000, 780) : QSize(760, 520));
    for (int tab = 0; tab < dialog.Tabs()->count(); ++tab) {
        dialog.Tabs()->setCurrentIndex(tab);
        // Processing events lets the newly chosen tab lay out and paint before it is grabbed.
        QApplication::processEvents();
        EXPECT_TRUE(dialog.grab().save(folder.filePath(name.arg(pages[tab]))));
    }
}

INSTANTIATE_TEST_SUITE_P(LanguagesAndLayouts, StatistikLayoutTest,
                         ::testing::Combine(::testing::Values(kGerman, kEnglish),
                                            ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<int, bool>>& row) {
                             // The two parameters give four cases, named for example GermanLarge
                             // or EnglishSmall.
                             return std::string(std::get<0>(row.param) == kGerman ? "German"
                                                                                  : "English") +
                                    (std::get<1>(row.param) ? "Large" : "Small");
                         });

} // namespace
