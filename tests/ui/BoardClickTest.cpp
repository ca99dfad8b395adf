/*
 * Drives the board view with simulated mouse clicks and checks what each click does. The hit test
 * builds a bare view over an opened document, then clicks each field's corners and the points just
 * outside it, collecting the field numbers the view signals. The other tests go through
 * CTestWindow. Its answers object records the dialogs and messages a click brings up, and through
 * onDialog it can act inside them, pressing buttons found by Button.
 */
#include "TestPaths.h"
#include "TestWindow.h"
#include "core/Brett.h"
#include "files/Konfiguration.h"
#include "ui/board/KontorixView.h"
#include "ui/dialogs/KasseDlg.h"
#include "ui/dialogs/SpielerInfoDlg.h"
#include "ui/dialogs/UrkundeDlg.h"

#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// One layout and view size for the hit test, with the factor by which logical pixels grow in that
// view.
struct CScaleRow {
    const char* name;
    bool large;
    QSize size; // of the view; the layout is scaled to fit and centred
    int scale;
};

// CTest lists the row by its name.
void PrintTo(const CScaleRow& row, std::ostream* out) {
    *out << row.name;
}

class BoardHitTest : public ::testing::TestWithParam<CScaleRow> {};

// Every field is hit on all four of its borders and missed just outside them, through the
// mouse release on the view, at the layout's own size and at twice that.
TEST_P(BoardHitTest, EveryFieldIsHitUpToItsBordersAndMissedOutside) {
    const CScaleRow& row = GetParam();
    CDokumentStart start;
    start.dataDirs = {KONTORIX_DATA_DIR};
    start.languageBase = kGerman;
    start.largeLayout = row.large;
    CKontorixDoc doc(start);
    OpenDocument(doc);
    const CSpielstatus status;
    CKontorixView view(doc, status, row.large);
    view.resize(row.size);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    // A 100-wide logical rectangle must come out 100 times the scale plus two widget pixels wide:
    // 102 at scale 1 and 202 at scale 2. If the view scaled otherwise, every click below would
    // land on the wrong spot.
    ASSERT_EQ(view.ToWidget(QRect(0, 0, 100, 100)).width(), 100 * row.scale + 2);

    // Collects every field number the view signals, so a click that hits two fields or none shows
    // up in the vector.
    std::vector<int> clicked;
    QObject::connect(&view, &CKontorixView::FieldClicked,
                     [&](int field) { clicked.push_back(field); });
    // Checks that mapping the widget point back gives the same logical point before clicking. It
    // returns only what this one click signalled.
    auto click = [&](int x, int y) {
        const QPoint at = WidgetPoint(view, x, y);
        EXPECT_EQ(view.ToLogical(at), QPoint(x, y));
        clicked.clear();
        QTest::mouseClick(&view, Qt::LeftButton, {}, at);
        return clicked;
    };
    for (int field = 0; field < kFieldCount; ++field) {
        const CRect r = FieldRect(field, row.large);
        const int midX = (r.left + r.right) / 2;
        const int midY = (r.top + r.bottom) / 2;
        // Right and bottom coordinates belong to the field: even the bottom right corner must
        // signal exactly this field.
        for (const QPoint corner : {QPoint(r.left, r.top), QPoint(r.right, r.top),
                                    QPoint(r.left, r.bottom), QPoint(r.right, r.bottom)})
            EXPECT_EQ(click(corner.x(), corner.y()), std::vector<int>{field})
                << "field " << field << " at " << corner.x() << "," << corner.y();
        // One pixel past the middle of each side hits nothing, so neighbouring fields are at least
        // one logical pixel apart.
        for (const QPoint outside : {QPoint(r.left - 1, midY), QPoint(r.right + 1, midY),
                                     QPoint(midX, r.top - 1), QPoint(midX, r.bottom + 1)})
            EXPECT_EQ(click(outside.x(), outside.y()), std::vector<int>{})
                << "beside field " << field << " at " << outside.x() << "," << outside.y();
    }
    // Only the left button selects.
    const CRect r = FieldRect(5, row.large);
    clicked.clear();
    QTest::mouseClick(&view, Qt::RightButton, {}, WidgetPoint(view, r.left, r.top));
    EXPECT_TRUE(clicked.empty());
}

// The last lambda turns each row's name into the test's name.
INSTANTIATE_TEST_SUITE_P(Layouts, BoardHitTest,
                         ::testing::Values(CScaleRow{"Large", true, {1024, 700}, 1},
                                           CScaleRow{"LargeTwice", true, {2048, 1400}, 2},
                                           CScaleRow{"Small", false, {840, 460}, 1},
                                           CScaleRow{"SmallTwice", false, {1600, 1000}, 2}),
                         [](const auto& row) { return std::string(row.param.name); });

struct CClickRow {
    const char* name;
    bool large;
    int field;
    const char* dialog; // typeid name of the dialog the click opens, or empty
};

// CTest lists the row by its name.
void PrintTo(const CClickRow& row, std::ostream* out) {
    *out << row.name;
}

class BoardClickTest : public ::testing::TestWithParam<CClickRow> {};

TEST_P(BoardClickTest, AClickOpensWhatTheFieldShows) {
    const CClickRow& row = GetParam();
    CTestWindow w(row.large);
    QTest::mouseClick(&w.View(), Qt::LeftButton, {}, w.FieldCentre(row.field));
    // A non-empty dialog name expects exactly one dialog of that type; an empty one expects the
    // click to open nothing.
    if (*row.dialog) {
        ASSERT_EQ(w.answers.seen.size(), 1u);
        EXPECT_EQ(w.answers.seen[0].type, row.dialog);
    } else {
        EXPECT_TRUE(w.answers.seen.empty());
    }
}

// Names as typeid gives them, compared as strings with the type recorded for each dialog seen.
const char* const kDeed = typeid(CUrkundeDlg).name();
const char* const kPlayerInfo = typeid(CSpielerInfoDlg).name();
const char* const kPot = typeid(CKasseDlg).name();

INSTANTIATE_TEST_SUITE_P(
    Fields, BoardClickTest,
    ::testing::Values(CClickRow{"ShopLarge", true, 3, kDeed},
                      CClickRow{"ShopSmall", false, 39, kDeed},
                      CClickRow{"PriceRiseLarge", true, feld::kPriceRise, kPlayerInfo},
                      CClickRow{"PriceRiseSmall", false, feld::kPriceRise, kPlayerInfo},
                      CClickRow{"IgnoranceLarge", true, feld::kIgnorance, kPot},
                      CClickRow{"IgnoranceSmall", false, feld::kIgnorance, kPot},
                      CClickRow{"QuestionField", true, feld::kQuestion1, ""},
                      CClickRow{"StartField", false, feld::kStart, ""}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(BoardDeedTest, TheDeedHoldsItsHelpTopicWhileOpen) {
    CTestWindow w;
    // Starting at 0 lets the last check show that the deed's value was put back once the dialog
    // closed.
    w.doc.helpContext = 0;
    int whileOpen = -1;
    w.answers.onDialog = [&](QDialog*) {
        whileOpen = w.doc.helpContext;
        return false;
    };
    QTest::mouseClick(&w.View(), Qt::LeftButton, {}, w.FieldCentre(3));
    EXPECT_EQ(whileOpen, 114);
    EXPECT_EQ(w.doc.helpContext, 0);
}

// Matches the exact text, including the '&' of the mnemonic, and skips hidden buttons; null if
// none matches.
QPushButton* Button(QDialog* dialog, const QString& text) {
    for (auto* button : dialog->findChildren<QPushButton*>())
        if (button->text() == text && button->isVisible())
            return button;
    return nullptr;
}

// Player 1 owns the pharmacy on field 3 (1500) and stands on it.
class BoardSaleTest : public ::testing::Test {
protected:
    // Player 1 owns field 3 and stands on it, so a click there opens the deed with its sell
    // button, which the handler presses.
    BoardSaleTest() {
        w.engine.SendHome(0);
        w.doc.players[0].position = 3;
        w.doc.fields[3].owner = 0;
        w.answers.onDialog = [this](QDialog* dialog) {
            QPushButton* sell = Button(dialog, QStringLiteral("&Verkaufen"));
            EXPECT_TRUE(sell);
            if (sell)
                sell->click();
            return false;
        };
    }

    CTestWindow w;
};

TEST_F(BoardSaleTest, SellingAsksThenPaysAndFreesTheShop) {
    // Yes answers the confirmation; the sale adds the shop's 1500 to the 30000 held, giving 31500.
    w.answers.replies = {QMessageBox::Yes};
    QTest::mouseClick(&w.View(), Qt::LeftButton, {}, w.FieldCentre(3));
    EXPECT_EQ(w.answers.Messages(),
              std::vector<QString>{"Möchten Sie dieses Geschäft wirklich verkaufen?"});
    EXPECT_EQ(w.doc.fields[3].owner, kNobody);
    EXPECT_EQ(w.doc.players[0].cash, 31500);
    EXPECT_EQ(w.doc.CreditLimit(0), 0);
}

TEST_F(BoardSaleTest, AnExpandedShopIsRefusedBeforeTheQuestion) {
    // A level above 0 is refused with its own message before any confirmation, so no reply is
    // queued and owner and cash stay as set.
    w.doc.fields[3].level = 1;
    QTest::mouseClick(&w.View(), Qt::LeftButton, {}, w.FieldCentre(3));
    EXPECT_EQ(w.answers.Messages(),
              std::vector<QString>{"Sie können nur leere Geschäfte verkaufen. Entlassen Sie also "
                                   "erst das Personal, lösen die Verwaltung auf usw...."});
    EXPECT_EQ(w.doc.fields[3].owner, 0);
    EXPECT_EQ(w.doc.players[0].cash, 30000);
}

TEST_F(BoardSaleTest, NoKeepsTheShop) {
    w.answers.replies = {QMessageBox::No};
    QTest::mouseClick(&w.View(), Qt::LeftButton, {}, w.FieldCentre(3));
    EXPECT_EQ(w.answers.Messages().size(), 1u);
    EXPECT_EQ(w.doc.fields[3].owner, 0);
    EXPECT_EQ(w.doc.players[0].cash, 30000);
}

TEST(BoardMarkTest, TheMarkButtonTogglesTheMark) {
    CTestWindow w;
    // Presses whichever label the deed shows, Markieren on the first click and Demarkieren on the
    // second, so one handler serves both.
    w.answers.onDialog = [](QDialog* dialog) {
        QPushButton* mark = Button(dialog, QStringLiteral("&Markieren"));
        if (!mark)
            mark = Button(dialog, QStringLiteral("&Demarkieren"));
        EXPECT_TRUE(mark);
        if (mark)
            mark->click();
        return mark != nullptr;
    };
    QTest::mouseClick(&w.View(), Qt::LeftButton, {}, w.FieldCentre(8));
    EXPECT_TRUE(w.doc.fields[8].marked);
    QTest::mouseClick(&w.View(), Qt::LeftButton, {}, w.FieldCentre(8));
    EXPECT_FALSE(w.doc.fields[8].marked);
}

} // namespace
