#include "DialogCheck.h"
#include "TestPaths.h"
#include "TestWindow.h"
#include "core/texts/Brett.h"
#include "files/Konfiguration.h"
#include "ui/app/Ansage.h"
#include "ui/board/BoardAccessible.h"
#include "ui/board/KontorixView.h"
#include "ui/dialogs/UrkundeDlg.h"

#include <QAccessible>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A board of its own in the game's first position, shown at the layout's size.
struct CBoard {
    explicit CBoard(bool large, int language = kGerman) : doc(Start(large, language)) {
        OpenDocument(doc);
        view = std::make_unique<CKontorixView>(doc, status, large);
        view->resize(view->LogicalSize());
        view->show();
    }
    static CDokumentStart Start(bool large, int language) {
        CDokumentStart start;
        start.dataDirs = {KONTORIX_DATA_DIR};
        start.languageBase = language;
        start.largeLayout = large;
        return start;
    }
    int Press(int from, Qt::Key key) {
        view->SetFocusField(from);
        QTest::keyClick(view.get(), key);
        return view->FocusField();
    }

    CKontorixDoc doc;
    CSpielstatus status;
    std::unique_ptr<CKontorixView> view;
};

struct CKeyRow {
    int from;
    Qt::Key key;
    int to;
};

// The board runs from the start field in the bottom right corner leftwards, up the left side,
// rightwards along the top and down the right side.
constexpr CKeyRow kKeyRows[] = {
    {0, Qt::Key_Left, 1},
    {0, Qt::Key_Up, 39},
    {1, Qt::Key_Right, 0},
    {5, Qt::Key_Left, 6},
    {5, Qt::Key_Right, 4},
    {10, Qt::Key_Up, 11},
    {10, Qt::Key_Right, 9},
    {15, Qt::Key_Up, 16},
    {15, Qt::Key_Down, 14},
    {20, Qt::Key_Right, 21},
    {20, Qt::Key_Down, 19},
    {25, Qt::Key_Right, 26},
    {25, Qt::Key_Left, 24},
    {30, Qt::Key_Down, 31},
    {30, Qt::Key_Left, 29},
    {35, Qt::Key_Down, 36},
    {39, Qt::Key_Down, 0},
    {39, Qt::Key_Up, 38},
    // Across a side, where no neighbour lies that way: Down and Right forward, Up and Left back.
    {5, Qt::Key_Down, 6},
    {5, Qt::Key_Up, 4},
    {25, Qt::Key_Up, 24},
    {35, Qt::Key_Right, 36},
    {15, Qt::Key_Left, 14},
};

class BoardKeyTest : public ::testing::TestWithParam<bool> {};

TEST_P(BoardKeyTest, ArrowsGoToTheNeighbourInTheirDirection) {
    CBoard board(GetParam());
    for (const CKeyRow& row : kKeyRows)
        EXPECT_EQ(board.Press(row.from, row.key), row.to)
            << "key " << QKeySequence(row.key).toString().toStdString() << " from field "
            << row.from;
}

TEST_P(BoardKeyTest, HomeGoesToStartAndEndToThePlayerWhoseTurnItIs) {
    CBoard board(GetParam());
    board.doc.current = 1;
    board.doc.players[1].position = 17;
    EXPECT_EQ(board.Press(25, Qt::Key_Home), 0);
    EXPECT_EQ(board.Press(25, Qt::Key_End), 17);
    board.doc.players[1].position = kHome; // not on the board yet: the start field
    EXPECT_EQ(board.Press(25, Qt::Key_End), 0);
}

TEST_P(BoardKeyTest, EnterAndMAskForTheFocusedField) {
    CBoard board(GetParam());
    QSignalSpy clicked(board.view.get(), &CKontorixView::FieldClicked);
    QSignalSpy marked(board.view.get(), &CKontorixView::MarkRequested);
    board.Press(6, Qt::Key_Return);
    board.Press(7, Qt::Key_Enter);
    board.Press(8, Qt::Key_M);
    ASSERT_EQ(clicked.size(), 2);
    EXPECT_EQ(clicked[0][0].toInt(), 6);
    EXPECT_EQ(clicked[1][0].toInt(), 7);
    ASSERT_EQ(marked.size(), 1);
    EXPECT_EQ(marked[0][0].toInt(), 8);
    // Alt+M belongs to the menus.
    QTest::keyClick(board.view.get(), Qt::Key_M, Qt::AltModifier);
    EXPECT_EQ(marked.size(), 1);
}

// The frame around the focused field is drawn only while the board has the keyboard focus.
TEST_P(BoardKeyTest, TheFocusFrameShowsWhileTheBoardHasTheFocus) {
    CBoard board(GetParam());
    board.view->SetFocusField(5);
    const QRect field = board.view->ToWidget(board.view->FieldArea(5));
    const QImage without = board.view->grab().toImage();
    board.view->activateWindow();
    board.view->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return board.view->hasFocus(); }));
    const QImage with = board.view->grab().toImage();
    SaveScreenshot(*board.view,
                   GetParam() ? QStringLiteral("board-focus-large")
                              : QStringLiteral("board-focus-small"),
                   board.doc);
    // The border pixels change, the middle of the field does not.
    int changedOnBorder = 0;
    for (int x = field.left() + 2; x < field.right() - 2; ++x)
        changedOnBorder += with.pixel(x, field.top() + 3) != without.pixel(x, field.top() + 3);
    EXPECT_GT(changedOnBorder, field.width() / 2);
    EXPECT_EQ(with.pixel(field.center()), without.pixel(field.center()));
}

INSTANTIATE_TEST_SUITE_P(Layouts, BoardKeyTest, ::testing::Values(true, false),
                         [](const auto& layout) { return layout.param ? "large" : "small"; });

// M marks a shop for a trade and unmarks it, as the deed's button does; a field that is no
// shop, a turn running or the setup mode leave the marks alone.
TEST(BoardKeyboardTest, MTogglesTheTradeMarkOfAShop) {
    CTestWindow w;
    CKontorixView& view = w.View();
    view.setFocus();
    view.SetFocusField(1);
    QTest::keyClick(&view, Qt::Key_M);
    EXPECT_TRUE(w.doc.fields[1].marked);
    QTest::keyClick(&view, Qt::Key_M);
    EXPECT_FALSE(w.doc.fields[1].marked);
    view.SetFocusField(feld::kMail);
    QTest::keyClick(&view, Qt::Key_M);
    EXPECT_FALSE(w.doc.fields[feld::kMail].marked);
    ASSERT_TRUE(w.engine.SetSetupMode(true));
    view.SetFocusField(1);
    QTest::keyClick(&view, Qt::Key_M);
    EXPECT_FALSE(w.doc.fields[1].marked);
}

// Enter on the board opens the deed of the focused field, as a click does.
TEST(BoardKeyboardTest, EnterOpensTheDeed) {
    CTestWindow w;
    w.View().SetFocusField(3);
    QTest::keyClick(&w.View(), Qt::Key_Return);
    ASSERT_FALSE(w.answers.seen.empty());
    EXPECT_EQ(w.answers.seen.back().type, typeid(CUrkundeDlg).name());
}

TEST(BoardAccessibleTest, EachFieldReadsItsNameOwnerStageInsuranceAndPieces) {
    CBoard board(true);
    CKontorixDoc& doc = board.doc;
    QAccessibleInterface* pane = QAccessible::queryAccessibleInterface(board.view.get());
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(pane->role(), QAccessible::Pane);
    EXPECT_EQ(pane->text(QAccessible::Name), QStringLiteral("Spielbrett"));
    ASSERT_GE(pane->childCount(), kFieldCount + 1 + kPlayerCount + 1);

    QAccessibleInterface* shop = pane->child(BoardAccessibleChild(1));
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->role(), QAccessible::ListItem);
    EXPECT_EQ(shop->text(QAccessible::Name), QStringLiteral("Adler-Apotheke"));
    EXPECT_EQ(shop->text(QAccessible::Description),
              QStringLiteral("Besitzer: Keiner. Ausbaustufe: ") +
                  QString::fromStdString(doc.LoadText(LevelNameOffset(0))));
    EXPECT_EQ(pane->indexOfChild(shop), 1);
    EXPECT_EQ(shop->parent(), pane);

    doc.fields[1].owner = 0;
    doc.fields[1].insured[0] = true;
    doc.fields[1].marked = true;
    doc.players[0].position = 1;
    doc.players[1].position = 1;
    const QString description = shop->text(QAccessible::Description);
    const QString first = QString::fromStdString(doc.players[0].name);
    const QString second = QString::fromStdString(doc.players[1].name);
    EXPECT_TRUE(description.contains(QStringLiteral("Besitzer: ") + first))
        << description.toStdString();
    EXPECT_TRUE(description.contains(QStringLiteral("Versichert gegen: ") +
                                     QString::fromStdString(doc.DisasterName(0))))
        << description.toStdString();
    EXPECT_TRUE(description.contains(QStringLiteral("Zum Handel markiert")))
        << description.toStdString();
    EXPECT_TRUE(description.endsWith(QStringLiteral("Figuren hier: ") + first +
                                     QStringLiteral(", ") + second))
        << description.toStdString();
    // A bankrupt player's piece has left the board.
    doc.players[1].inGame = false;
    EXPECT_TRUE(
        shop->text(QAccessible::Description).endsWith(QStringLiteral("Figuren hier: ") + first));

    // The start field is no shop: only its pieces.
    EXPECT_EQ(pane->child(0)->text(QAccessible::Name), QStringLiteral("Startfeld"));
    EXPECT_EQ(pane->child(0)->text(QAccessible::Description), QString());

    // Each part lies where the view draws it.
    const QRect field = board.view->ToWidget(board.view->FieldArea(1));
    EXPECT_EQ(shop->rect(), QRect(board.view->mapToGlobal(field.topLeft()), field.size()));
    EXPECT_EQ(pane->childAt(shop->rect().center().x(), shop->rect().center().y()), shop);
}

TEST(BoardAccessibleTest, TheDiceAndThePanelRowsReadTheirValues) {
    CBoard board(false);
    CKontorixDoc& doc = board.doc;
    board.status.dieA = 2;
    board.status.dieB = 5;
    doc.current = 1;
    doc.players[2].inGame = false;
    doc.players[3].takesPart = false;
    QAccessibleInterface* pane = QAccessible::queryAccessibleInterface(board.view.get());
    EXPECT_EQ(pane->child(kFieldCount)->text(QAccessible::Name), QStringLiteral("Würfel: 3 und 6"));
    const auto row = [&](int player) {
        return pane->child(kFieldCount + 1 + player)->text(QAccessible::Name);
    };
    const QString name = QString::fromStdString(doc.players[1].name);
    const QString cash = QString::fromStdString(doc.FormatMoney(doc.players[1].cash));
    EXPECT_TRUE(row(1).startsWith(name + QStringLiteral(", "))) << row(1).toStdString();
    EXPECT_TRUE(row(1).contains(QStringLiteral("Bargeld ") + cash)) << row(1).toStdString();
    EXPECT_TRUE(row(1).contains(QStringLiteral("Kreditlimit "))) << row(1).toStdString();
    EXPECT_TRUE(row(1).endsWith(QStringLiteral(", am Zug"))) << row(1).toStdString();
    EXPECT_FALSE(row(0).contains(QStringLiteral("am Zug"))) << row(0).toStdString();
    EXPECT_TRUE(row(2).endsWith(QStringLiteral(", bankrott"))) << row(2).toStdString();
    EXPECT_TRUE(row(3).endsWith(QStringLiteral("spielt nicht mit"))) << row(3).toStdString();
    // The roll button follows the drawn parts.
    bool rollButton = false;
    for (int i = kFieldCount + 1 + kPlayerCount; i < pane->childCount(); ++i)
        rollButton |= pane->child(i)->object() == board.view->RollButton();
    EXPECT_TRUE(rollButton);
}

// An arrow key moves the accessible focus: the focused field's child reports focus. (The focus
// event a screen reader hears needs the accessibility bus: tests/access checks it.)
TEST(BoardAccessibleTest, ArrowKeysMoveTheAccessibleFocus) {
    CBoard board(true);
    board.view->activateWindow();
    board.view->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return board.view->hasFocus(); }));
    board.Press(0, Qt::Key_Left);
    QAccessibleInterface* pane = QAccessible::queryAccessibleInterface(board.view.get());
    EXPECT_EQ(pane->focusChild(), pane->child(1));
    EXPECT_TRUE(pane->child(1)->state().focused);
    EXPECT_FALSE(pane->child(0)->state().focused);
    board.view->clearFocus();
    EXPECT_EQ(pane->focusChild(), nullptr);
    EXPECT_FALSE(pane->child(1)->state().focused);
}

// Lines coming in one pass of the event loop are said together, as a notification, the role
// Orca reads when it is shown.
TEST(AnsageTest, LinesOfOnePassAreSaidTogetherAsANotification) {
    CAnsage line;
    line.resize(300, 20);
    line.show();
    QSignalSpy spoken(&line, &CAnsage::Spoken);
    line.Announce(QStringLiteral("Anna würfelt 3 und 4"));
    line.Announce(QStringLiteral("Anna zieht auf Adler-Apotheke"));
    line.Announce(QString());
    ASSERT_TRUE(spoken.wait());
    EXPECT_EQ(spoken.size(), 1);
    EXPECT_EQ(line.Said(), QStringLiteral("Anna würfelt 3 und 4 Anna zieht auf Adler-Apotheke"));
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&line);
    EXPECT_EQ(iface->role(), QAccessible::Notification);
    EXPECT_EQ(iface->text(QAccessible::Name), line.Said());
    // The label shows the whole line cut to its width; the whole line is in the tool tip.
    EXPECT_LE(line.fontMetrics().horizontalAdvance(line.text()), line.contentsRect().width());
    EXPECT_EQ(line.toolTip(), line.Said());
}

// A roll through the window is announced with its dice, and so are the computer's turns.
TEST(AnsageTest, ARollIsAnnounced) {
    CTestWindow w;
    QSignalSpy spoken(&w.Frame().Announcements(), &CAnsage::Spoken);
    const QString person = QString::fromStdString(w.doc.players[0].name);
    const QString computer = QString::fromStdString(w.doc.players[1].name);
    QStringList said;
    QString all;
    const auto hear = [&] {
        said.clear();
        for (const auto& signal : spoken)
            said << signal[0].toString();
        all = said.join('\n');
        return all.contains(computer + QStringLiteral(" würfelt "));
    };
    w.Roll();
    EXPECT_TRUE(QTest::qWaitFor(hear)) << all.toStdString();
    ASSERT_FALSE(said.isEmpty());
    EXPECT_TRUE(said[0].startsWith(person + QStringLiteral(" würfelt "))) << all.toStdString();
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("würfelt [1-6] und [1-6]")).match(said[0]).hasMatch())
        << all.toStdString();
}

} // namespace
