/*
 * Tests what the board view draws: names, amounts, dashes and the turn marker in the side panel at
 * their layout positions; computer icons and tool tips; colours in each palette and in high
 * contrast; and the status bar's richest-player and doubles messages. CTextRecorder is a paint
 * device whose engine keeps every drawn text with its position and width and draws nothing else.
 * CPanelBoard opens a document in one layout and language. A test changes that document, calls
 * Show to get a new view, and then reads Texts or grabs the view's picture. PanelTest runs each of
 * its tests once for the large layout and once for the small one.
 */
#include "Kredit.h"
#include "TestPaths.h"
#include "TestWindow.h"
#include "core/Brett.h"
#include "core/Layout.h"
#include "files/Konfiguration.h"
#include "models/Anzeige.h"
#include "ui/board/KontorixView.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPaintEngine>
#include <QStatusBar>
#include <QTest>
#include <QToolTip>
#include <algorithm>
#include <climits>
#include <gtest/gtest.h>
#include <memory>
#include <tuple>

namespace {

// A paint device that keeps each text drawn on it with the point its base line starts at.
class CTextRecorder : public QPaintDevice {
public:
    // One drawn text: the string, the start of its base line in device pixels, and its width
    // scaled by the painter's horizontal scale.
    struct CText {
        QString text;
        QPoint at;
        double width = 0;
    };

    // The engine gets a pointer back to the recorder so that drawTextItem can append to texts.
    explicit CTextRecorder(QSize size) : m_size(size), m_engine(this) {}

    std::vector<CText> texts;

    // paintEngine is const but hands out the engine, which is why m_engine is mutable.
    QPaintEngine* paintEngine() const override { return &m_engine; }

protected:
    // Reports the given size at 96 dots per inch. Millimetres are pixels times 254/960, so 960
    // pixels give 254 mm, that is 10 inches. A pixel ratio of 1 keeps recorded points equal to
    // widget pixels.
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
        case PdmWidth:
            return m_size.width();
        case PdmHeight:
            return m_size.height();
        case PdmWidthMM:
            return m_size.width() * 254 / 960;
        case PdmHeightMM:
            return m_size.height() * 254 / 960;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return INT_MAX;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(devicePixelRatioFScale());
        default:
            return QPaintDevice::metric(metric);
        }
    }

private:
    class CEngine : public QPaintEngine {
    public:
        // Claiming every feature keeps QPainter from emulating drawing for this engine, so text
        // arrives in drawTextItem.
        explicit CEngine(CTextRecorder* device) : QPaintEngine(AllFeatures), m_device(device) {}

        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        Type type() const override { return User; }
        // Only the transform is tracked, because it alone is needed to place text in device
        // coordinates.
        void updateState(const QPaintEngineState& changed) override {
            if (changed.state() & DirtyTransform)
                m_transform = changed.transform();
        }
        // The start point is mapped through the current transform. The width is multiplied by m11,
        // the horizontal scale, so a text 40 wide drawn at scale 2 records a width of 80.
        void drawTextItem(const QPointF& p, const QTextItem& item) override {
            m_device->texts.push_back(
                {item.text(), m_transform.map(p).toPoint(), m_transform.m11() * item.width()});
        }
        // Every other drawing call is dropped, since only the texts are examined.
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawImage(const QRectF&, const QImage&, const QRectF&,
                       Qt::ImageConversionFlags) override {}
        void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override {}
        void drawPath(const QPainterPath&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawRects(const QRectF*, int) override {}
        void drawLines(const QLineF*, int) override {}

    private:
        CTextRecorder* m_device;
        QTransform m_transform;
    };

    QSize m_size;
    mutable CEngine m_engine;
};

// The board view alone, on a document of its own in a layout and a language. The test
// arranges the document, then shows the view and reads what it draws.
class CPanelBoard {
public:
    // The document is opened in the constructor, so tests can change its loaded values before they
    // call Show.
    CPanelBoard(bool large, int languageBase) : doc(Start(large, languageBase)), m_large(large) {
        OpenDocument(doc);
    }

    // Each call builds a new view over the current document at its logical size and waits until
    // the view is exposed. A second Show after changing doc therefore displays the change.
    CKontorixView& Show() {
        m_view = std::make_unique<CKontorixView>(doc, m_status, m_large);
        m_view->resize(m_view->LogicalSize());
        m_view->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(m_view.get()));
        return *m_view;
    }
    // Every text the shown view draws.
    std::vector<CTextRecorder::CText> Texts() {
        // render paints the shown view onto a recorder of the same size, and the collected texts
        // are returned.
        CTextRecorder recorder(m_view->size());
        m_view->render(&recorder);
        return recorder.texts;
    }

    CKontorixDoc doc;

private:
    // Data comes from the test data folder; the language and layout come from the arguments.
    static CDokumentStart Start(bool large, int languageBase) {
        CDokumentStart start;
        start.dataDirs = {KONTORIX_DATA_DIR};
        start.languageBase = languageBase;
        start.largeLayout = large;
        return start;
    }

    bool m_large;
    const CSpielstatus m_status;
    // Owns the view; the next Show replaces it, which destroys the previous view.
    std::unique_ptr<CKontorixView> m_view;
};

// A text of the panel: what, its left edge and the top of the line it stands on.
using CPanelText = std::tuple<QString, int, int>;

// One layout to run PanelTest in: its name for the test list and whether it is the large layout.
struct CPanelRow {
    const char* name;
    bool large;
};

// CTest lists the row by its name.
void PrintTo(const CPanelRow& row, std::ostream* out) {
    *out << row.name;
}

class PanelTest : public ::testing::TestWithParam<CPanelRow> {
protected:
    // Members are initialised in declaration order, so large is ready before board uses it, and
    // doc can refer to board's document.
    const bool large = GetParam().large;
    CPanelBoard board{large, kGerman};
    CKontorixDoc& doc = board.doc;
};

// Anna plays, Bert went bankrupt, Cleo has the turn and is in debt, Dirk does not play.
TEST_P(PanelTest, ShowsNamesMoneyDashesAndTheTurnMarker) {
    // Anna's credit limit of 2000 comes from GiveCredit. Cleo, player 3, is made the current
    // player.
    const char* names[] = {"Anna", "Bert", "Cleo", "Dirk"};
    for (int p = 0; p < kPlayerCount; ++p)
        doc.players[p].name = names[p];
    doc.players[0].cash = 12345;
    GiveCredit(doc, 0, 2000);
    doc.players[1].inGame = false;
    doc.players[2].cash = -500;
    doc.players[3].takesPart = false;
    doc.current = 2;
    board.Show();

    const CLayout& layout = Layout(large);
    const int x = layout.panelX;
    // tops holds two line tops for each row, y and y + 30, so every text can be assigned to one of
    // them.
    std::vector<int> tops;
    for (int y : layout.panelRowY) {
        tops.push_back(y);
        tops.push_back(y + 30);
    }
    std::vector<CPanelText> shown;
    for (const auto& t : board.Texts()) {
        // Texts left of the marker column or below the panel belong to the board and are skipped.
        if (t.at.x() < x - 30 || t.at.y() > layout.panel.bottom)
            continue;
        // The line whose top is the nearest above the base line.
        int top = INT_MIN;
        for (int candidate : tops)
            if (candidate < t.at.y())
                top = std::max(top, candidate);
        shown.emplace_back(t.text, t.at.x(), top);
    }
    const auto& y = layout.panelRowY;
    // Bert is out of the game, so both his amounts show as dashes. Cleo is in debt and shows -500
    // with a limit of 0. Dirk does not take part and shows only his name. Cleo, the current
    // player, has the >> marker.
    std::vector<CPanelText> expected = {
        {"Anna", x, y[0]},
        {"Bargeld", x + 100, y[0]},
        {"Kreditlimit", x + 200, y[0]},
        {"12345", x + 100, y[0] + 30},
        {"2000", x + 200, y[0] + 30},
        {"Bert", x, y[1]},
        {"Bargeld", x + 100, y[1]},
        {"Kreditlimit", x + 200, y[1]},
        {"--", x + 100, y[1] + 30},
        {"--", x + 200, y[1] + 30},
        {">>", x - 30, y[2]},
        {"Cleo", x, y[2]},
        {"Bargeld", x + 100, y[2]},
        {"Kreditlimit", x + 200, y[2]},
        {"-500", x + 100, y[2] + 30},
        {"0", x + 200, y[2] + 30},
        {"Dirk", x, y[3]},
    };
    // Both lists are sorted, so the order in which the view draws its texts does not matter.
    std::sort(shown.begin(), shown.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(shown, expected);
}

INSTANTIATE_TEST_SUITE_P(Layouts, PanelTest,
                         ::testing::Values(CPanelRow{"Large", true}, CPanelRow{"Small", false}),
                         [](const auto& row) { return std::string(row.param.name); });

// The largest and smallest amounts fit their column whole, in both layouts.
TEST(PanelAmountTest, EveryAmountFitsItsColumn) {
    // INT_MIN cash and INT_MAX credit give the longest amounts, eleven and ten characters, and
    // both layouts are checked.
    for (const bool large : {true, false}) {
        CPanelBoard board(large, kEnglish);
        board.doc.players[0].cash = INT_MIN;
        GiveCredit(board.doc, 0, INT_MAX);
        board.Show();
        const int x = Layout(large).panelX;
        int found = 0;
        for (const auto& t : board.Texts()) {
            // Each extreme amount is matched to its column, cash at x + 100 and credit at x + 200.
            // Any other text gets -1 and is skipped.
            const int left = t.text == QStringLiteral("-2147483648")  ? x + 100
                             : t.text == QStringLiteral("2147483647") ? x + 200
                                                                      : -1;
            if (left < 0)
                continue;
            ++found;
            EXPECT_EQ(t.at.x(), left) << t.text.toStdString();
            // The text must end within 95.5 pixels of its column's left edge; the extra half pixel
            // allows for a fractional text width.
            EXPECT_LE(t.at.x() + t.width, left + 95.5)
                << t.text.toStdString() << " large " << large;
        }
        // Both amounts must be found, so a text that is split up or missing also fails.
        EXPECT_EQ(found, 2) << "large " << large;
    }
}

// A computer's seat shows a small computer by the name, its lit bars the strength; resting the
// mouse on a row or a shop tells what the board only shows in colours.
TEST_P(PanelTest, ComputerSeatsAndShopsExplainThemselves) {
    doc.players[0].name = "Anna";
    doc.players[0].computer = false;
    // The long name checks that the icon stays inside the name column even after a name that fills
    // it.
    doc.players[1].name = "Bartholomäus von Bergen";
    doc.players[1].computer = true;
    doc.players[1].strength = EStaerke::Stark;
    doc.players[2].name = "Cleo";
    doc.players[2].computer = true;
    doc.players[2].strength = EStaerke::Leicht;
    doc.players[3].takesPart = false;
    // Field 1 is owned by player 2 at level 2; the tip checks it as "Ausbaustufe: Waren" with a
    // visit costing 2400 Taler. Field 3 is set to level 0.
    doc.fields[1].owner = 1;
    doc.fields[1].level = 2;
    doc.fields[3].level = 0;
    CKontorixView& view = board.Show();

    const CLayout& layout = Layout(large);
    EXPECT_TRUE(view.ComputerIconRect(0).isEmpty()) << "a person";
    EXPECT_TRUE(view.ComputerIconRect(3).isEmpty()) << "not playing";
    // The picture is grabbed once and both icons are cut from it, so Stark and Leicht must be
    // drawn differently.
    const QImage picture = view.grab().toImage();
    std::vector<QImage> icons;
    for (int player : {1, 2}) {
        const QRect icon = view.ComputerIconRect(player);
        ASSERT_FALSE(icon.isEmpty()) << player;
        // In the name column, on the name's line, even after a long name.
        EXPECT_GT(icon.left(), layout.panelX) << player;
        EXPECT_LE(icon.right(), layout.panelX + 95) << player;
        EXPECT_EQ(icon.top(), layout.panelRowY[player]) << player;
        icons.push_back(picture.copy(icon));
    }
    EXPECT_NE(icons[0], icons[1]) << "the strengths look alike";

    // ToolTipAt returns the tip text and the rectangle it holds for; on a seat that rectangle is
    // the whole panel row.
    const auto [seatTip, seatRect] = view.ToolTipAt(view.PanelRow(1).center());
    EXPECT_EQ(seatTip, QStringLiteral("Bartholomäus von Bergen: Computer, Stärke: Stark"));
    EXPECT_EQ(seatRect, view.PanelRow(1));
    EXPECT_EQ(view.ToolTipAt(view.PanelRow(0).center()).first, QStringLiteral("Anna: Mensch"));

    const QRect shop = ToQRect(FieldRect(1, large));
    const auto [shopTip, shopRect] = view.ToolTipAt(shop.center());
    EXPECT_EQ(shopRect, shop);
    for (const char* part : {"Besitzer: Bartholomäus von Bergen", "Ausbaustufe: Waren",
                             "Besuch kostet jetzt: 2400 Taler", "Nicht versichert", "<b>Waren</b>",
                             "Einrichtung", "Nutzungsvertrag"})
        EXPECT_TRUE(shopTip.contains(QString::fromUtf8(part)))
            << part << " in " << shopTip.toStdString();
    // The shop's tip must refer to each of the resource images numbered 141 to 146.
    for (int colour = 141; colour <= 146; ++colour)
        EXPECT_TRUE(shopTip.contains(QStringLiteral(":/bitmaps/%1.png").arg(colour))) << colour;
    EXPECT_TRUE(view.ToolTipAt(ToQRect(FieldRect(0, large)).center()).first.isEmpty())
        << "the start field is no shop";

    // The panel and a shop's tip as the player sees them.
    const QDir folder(QStringLiteral(KONTORIX_SCREENSHOT_DIR));
    // The panel picture and the shop's tip, as the player sees them, are saved into the screenshot
    // folder. The tip is found as the visible top-level widget of class QTipLabel.
    folder.mkpath(QStringLiteral("."));
    const QString suffix = large ? QStringLiteral("large") : QStringLiteral("small");
    picture.save(folder.filePath(QStringLiteral("board-panel-%1-de.png").arg(suffix)));
    QToolTip::showText(view.mapToGlobal(view.ToWidget(shop).center()), shopTip, &view);
    // A short wait lets the tip window appear before it is grabbed.
    QTest::qWait(50);
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->inherits("QTipLabel") && top->isVisible())
            top->grab().save(folder.filePath(QStringLiteral("shop-tip-%1-de.png").arg(suffix)));
    QToolTip::hideText();
}

// The wealth and in-game flags of players 1 and 2, and the status text expected from them.
struct CRichestRow {
    const char* name;
    std::array<int, 2> wealth;
    std::array<bool, 2> inGame;
    const char* text;
};

// CTest lists the row by its name.
void PrintTo(const CRichestRow& row, std::ostream* out) {
    *out << row.name;
}

class StatusBarTest : public ::testing::TestWithParam<CRichestRow> {};

TEST_P(StatusBarTest, NamesTheRichestPlayer) {
    const CRichestRow& row = GetParam();
    CTestWindow w;
    w.doc.players[0].name = "Anna";
    w.doc.players[1].name = "Bert";
    // Players 3 and 4 do not play; their wealth would still count in a tie.
    w.doc.players[2].wealth = w.doc.players[3].wealth = 0;
    // Only players 1 and 2 change between rows. A tie gives "Kein reichster Spieler", and a player
    // out of the game is passed over even if richer.
    for (int p = 0; p < 2; ++p) {
        w.doc.players[p].wealth = row.wealth[p];
        w.doc.players[p].inGame = row.inGame[p];
    }
    // The engine asks for it after every change of money.
    w.ui.RefreshPanel();
    EXPECT_EQ(w.StatusText().text(), row.text);
}

INSTANTIATE_TEST_SUITE_P(
    Wealth, StatusBarTest,
    ::testing::Values(CRichestRow{"OneRichest",
                                  {45000, 30000},
                                  {true, true},
                                  "Reichster Spieler: Anna (45000 Taler)"},
                      CRichestRow{"Tie", {30000, 30000}, {true, true}, "Kein reichster Spieler"},
                      CRichestRow{"BankruptIgnored",
                                  {45000, 30000},
                                  {false, true},
                                  "Reichster Spieler: Bert (30000 Taler)"}),
    [](const auto& row) { return std::string(row.param.name); });

// The status text starts with no richest player and must match RichestPlayerText of the document
// after each of six rolls.
TEST(StatusBarTest, FollowsTheTurns) {
    CTestWindow w;
    EXPECT_EQ(w.StatusText().text(), "Kein reichster Spieler");
    for (int turn = 0; turn < 6; ++turn) {
        w.Roll();
        EXPECT_EQ(w.StatusText().text(), QString::fromStdString(RichestPlayerText(w.doc)))
            << "after turn " << turn;
    }
}

// Doubles give the same player another roll, and the status bar says so until that roll.
TEST(StatusBarTest, DoublesSayRollAgain) {
    for (const int language : {kGerman, kEnglish}) {
        CTestWindow w;
        w.doc.languageBase = language;
        // The draws 1 and 1 are queued five times, so the roll gets doubles and player 1 keeps the
        // turn.
        for (int frame = 0; frame < 5; ++frame)
            w.doc.random.QueueDraws({1, 1});
        w.Roll();
        ASSERT_EQ(w.doc.current, 0);
        EXPECT_EQ(w.Frame().statusBar()->currentMessage(),
                  language == kGerman ? QStringLiteral("Pasch – noch einmal würfeln!")
                                      : QStringLiteral("Doubles — roll again!"));
        // Draws 0 and 1 differ, so the next roll is not doubles and the message is cleared.
        for (int frame = 0; frame < 5; ++frame)
            w.doc.random.QueueDraws({0, 1});
        w.Roll();
        EXPECT_TRUE(w.Frame().statusBar()->currentMessage().isEmpty());
    }
}

} // namespace

namespace {

// Pixels of the area within a few steps of the colour.
int PixelsNear(const QImage& picture, const QRect& area, const QColor& colour, int tolerance = 8) {
    // Counts the pixels of area, edges included, whose red, green and blue each lie within
    // tolerance of the colour. With the default tolerance of 8, (105,45,8) counts as near
    // (100,50,0), but (109,50,0) does not.
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            count += std::abs(c.red() - colour.red()) <= tolerance &&
                     std::abs(c.green() - colour.green()) <= tolerance &&
                     std::abs(c.blue() - colour.blue()) <= tolerance;
        }
    return count;
}

QColor ToQColor(const CFarbe& c) {
    return QColor(c.r, c.g, c.b);
}

// High contrast puts the names on the dark plate in the readable shades of the players'
// colours, in either palette; without it they stand on the board colour.
TEST_P(PanelTest, HighContrastWritesReadableColoursOnADarkPlate) {
    // Eight wide letters give each name plenty of ink in its colour to find.
    for (int p = 0; p < kPlayerCount; ++p)
        doc.players[p].name = "MMMMMMMM";
    for (const EPalette palette : {EPalette::Game, EPalette::ColourBlindSafe}) {
        for (const bool high : {false, true}) {
            doc.palette = palette;
            doc.highContrastPanel = high;
            // A new view is shown for every combination of palette and contrast.
            CKontorixView& view = board.Show();
            const QImage picture = view.grab().toImage();
            const CLayout& layout = Layout(large);
            for (int p = 0; p < kPlayerCount; ++p) {
                // The name box is 95 by 12 pixels at the row's top, and more than 10 of its pixels
                // must be near the expected ink.
                const QRect name(layout.panelX, layout.panelRowY[p], 95, 12);
                const QColor ink = ToQColor(PanelTextColour(palette, high, p));
                EXPECT_GT(PixelsNear(picture, name, ink), 10)
                    << "player " << p << (high ? " in high contrast" : "");
                // Between the name and the cash column lies the panel's ground.
                const QColor ground =
                    picture.pixelColor(layout.panelX + 97, layout.panelRowY[p] + 2);
                // The pixel at panelX + 97, two below the row top, lies in the gap before the cash
                // column. It must be the high-contrast plate or the board colour.
                EXPECT_EQ(ground, high ? ToQColor(kHighContrastPanel) : ToQColor(doc.boardColour))
                    << "player " << p;
            }
        }
    }
}

// In the safe colours each owner strip carries its player's pattern, so that owners are told
// apart without colour; in the game's colours a strip is one colour.
TEST_P(PanelTest, SafeOwnerStripsCarryTheirPlayersPattern) {
    const std::array<int, kPlayerCount> fields{1, 3, 6, 8}; // strips of one size and direction
    for (int p = 0; p < kPlayerCount; ++p)
        doc.fields[fields[p]].owner = p;
    for (const EPalette palette : {EPalette::Game, EPalette::ColourBlindSafe}) {
        doc.palette = palette;
        CKontorixView& view = board.Show();
        const QImage picture = view.grab().toImage();
        std::array<std::vector<bool>, kPlayerCount> inkMasks;
        for (int p = 0; p < kPlayerCount; ++p) {
            // OwnerStripRect returns an optional, which is dereferenced for these four owned
            // fields.
            const QRect strip = ToQRect(*OwnerStripRect(fields[p], large));
            const QColor colour = ToQColor(PlayerColour(palette, p));
            const QColor ink = ToQColor(InkOn(PlayerColour(palette, p)));
            const int area = strip.width() * strip.height();
            // A tolerance of 40 allows for shading. In the game palette every pixel of the strip
            // must match its colour; in the safe palette more than a third must, the rest being
            // pattern.
            const int coloured = PixelsNear(picture, strip, colour, 40);
            if (palette == EPalette::Game) {
                EXPECT_EQ(coloured, area) << "player " << p;
                continue;
            }
            EXPECT_GT(coloured, area / 3) << "player " << p;
            // Each strip pixel's mask entry records whether the pixel is near the ink drawn on the
            // player's colour, within a tolerance of 100.
            for (int y = strip.top(); y <= strip.bottom(); ++y)
                for (int x = strip.left(); x <= strip.right(); ++x)
                    inkMasks[p].push_back(PixelsNear(picture, QRect(x, y, 1, 1), ink, 100) > 0);
        }
        if (palette == EPalette::Game)
            continue;
        // Every pair of players must differ in more than a tenth of their mask entries, e.g. over
        // 20 for a 200-pixel strip. This compares position by position and so relies on the four
        // strips being the same size.
        for (int a = 0; a < kPlayerCount; ++a)
            for (int b = a + 1; b < kPlayerCount; ++b) {
                int differing = 0;
                for (size_t i = 0; i < inkMasks[a].size(); ++i)
                    differing += inkMasks[a][i] != inkMasks[b][i];
                EXPECT_GT(differing, static_cast<int>(inkMasks[a].size()) / 10)
                    << "players " << a << " and " << b;
            }
    }
}

// The pieces take the palette's colours too.
TEST_P(PanelTest, PiecesTakeThePalettesColour) {
    // The pieces stand on fields 5, 15, 25 and 35, one player per field.
    for (int p = 0; p < kPlayerCount; ++p)
        doc.players[p].position = 5 + 10 * p;
    std::array<std::array<int, kPlayerCount>, 2> near{};
    for (const EPalette palette : {EPalette::Game, EPalette::ColourBlindSafe}) {
        doc.palette = palette;
        CKontorixView& view = board.Show();
        const QImage picture = view.grab().toImage();
        // Both palettes are measured against the safe palette's colours, and the results are
        // stored at the palette's value as index.
        for (int p = 0; p < kPlayerCount; ++p)
            near[static_cast<size_t>(palette)][p] =
                PixelsNear(picture, view.PieceRect(p),
                           ToQColor(PlayerColour(EPalette::ColourBlindSafe, p)), 30);
    }
    // In the safe palette each piece must show more than three times its game-palette count plus
    // 20; a count of 25 in the game palette needs over 95.
    for (int p = 0; p < kPlayerCount; ++p)
        EXPECT_GT(near[1][p], 3 * near[0][p] + 20) << "player " << p;
}

} // namespace
