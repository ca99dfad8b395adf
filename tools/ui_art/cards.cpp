// The 32 playing cards of the card casino (7 to ace in four suits), the English jacks and queens,
// and the card back; 71 x 96 each.
#include "art_writer.h"
#include "card_faces.h"
#include "drawings.h"
#include "style.h"
#include "suits.h"

#include <QPainter>
#include <array>
#include <vector>

namespace art {
namespace {

// Each card image is 71 x 96 pixels.
constexpr int kWidth = 71;
constexpr int kHeight = 96;
// The half-pixel offset puts the 1-pixel border stroke on pixel centres, so the outline covers
// whole pixels. The card's centre is (35.5, 48), and the pips, the ace and the court frame are all
// placed around it.
const QRectF kCard(0.5, 0.5, kWidth - 1, kHeight - 1);
constexpr double kCorner = 5;

// Picture numbers by suit (diamonds, hearts, spades, clubs) and rank (7, 8, 9, 10, jack, queen,
// king, ace), and the English jacks and queens that show J and Q instead of B and D.
constexpr std::array<std::array<int, 8>, 4> kGermanNumbers{{
    {234, 227, 226, 225, 151, 150, 149, 148},
    {147, 233, 232, 231, 230, 229, 228, 152},
    {153, 154, 155, 156, 157, 158, 159, 160},
    {161, 162, 163, 164, 165, 166, 167, 168},
}};
// These two arrays use the same suit index as the rows of kGermanNumbers. The card loop casts that
// index to Suit, so the numeric order of Suit must be diamonds, hearts, spades, clubs.
constexpr std::array<int, 4> kEnglishJacks{219, 217, 221, 223};
constexpr std::array<int, 4> kEnglishQueens{220, 218, 222, 224};
constexpr int kCardBack = 170;

// The values 0..7 are also the column index into kGermanNumbers, and in IndexText they are the
// face value minus 7.
enum Rank { Seven, Eight, Nine, Ten, Jack, Queen, King, Ace };

// Seven to Ten fall to the default and print rank + 7, so Ten (3) gives "10". Only the jack and
// queen letters depend on the English flag.
QString IndexText(int rank, bool english) {
    switch (rank) {
    case Jack:
        return english ? "J" : "B";
    case Queen:
        return english ? "Q" : "D";
    case King:
        return "K";
    case Ace:
        return "A";
    default:
        return QString::number(rank + 7);
    }
}

// Every face and the back start from this bordered sheet, which shades from white at the top to a
// warm off-white at the bottom.
QImage BlankCard() {
    QImage img = NewCanvas(kWidth, kHeight);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient paper(0, 0, 0, kHeight);
    paper.setColorAt(0.0, Qt::white);
    paper.setColorAt(1.0, QColor(246, 243, 236));
    p.setPen(QPen(QColor(128, 132, 144), 1.0));
    p.setBrush(paper);
    p.drawPath(RoundedRect(kCard, kCorner));
    return img;
}

// Rank and suit in the top-left corner, and the same turned round in the bottom-right.
void DrawIndex(QPainter& p, Suit suit, const QString& text) {
    // The second pass rotates 180 degrees about the card's bottom-right corner. The same top-left
    // coordinates then land in the opposite corner, upside down.
    for (int turn = 0; turn < 2; ++turn) {
        p.save();
        if (turn == 1) {
            p.translate(kWidth, kHeight);
            p.rotate(180);
        }
        // Only "10" has two characters; it gets a smaller font and tighter spacing so it fits the
        // 14-pixel box.
        QFont font = SansFont(text.size() > 1 ? 11 : 13);
        if (text.size() > 1) {
            font.setLetterSpacing(QFont::AbsoluteSpacing, -1.2);
        }
        p.setFont(font);
        p.setPen(SuitColour(suit));
        p.drawText(QRectF(1, 2, 14, 14), Qt::AlignHCenter | Qt::AlignTop, text);
        // The suit sign sits under the rank text, in the same column.
        p.fillPath(SuitPath(suit, QRectF(3.5, 17, 9, 10)), SuitColour(suit));
        p.restore();
    }
}

// Draws one w x h suit sign centred on centre. When upsideDown is set, the sign turns about its
// own centre.
void DrawPip(QPainter& p, Suit suit, QPointF centre, double w, double h, bool upsideDown) {
    p.save();
    p.translate(centre);
    if (upsideDown) {
        p.rotate(180);
    }
    const QPainterPath shape = SuitPath(suit, QRectF(-w / 2, -h / 2, w, h));
    FillSoft(p, shape, SuitColour(suit), 0.22);
    p.restore();
}

// Pip places as (column -1..1, row 0..1), in the usual arrangement of each rank.
std::vector<QPointF> PipLayout(int rank) {
    std::vector<QPointF> spots;
    // Adds every given row twice, once in the left column (-1) and once in the right column (+1).
    auto sides = [&](std::initializer_list<double> rows) {
        for (double col : {-1.0, 1.0}) {
            for (double row : rows) {
                spots.emplace_back(col, row);
            }
        }
    };
    // The cases give 7, 8, 9 and 10 spots. The default case serves Ten and any other rank.
    switch (rank) {
    case Seven:
        sides({0.0, 0.5, 1.0});
        spots.emplace_back(0, 0.25);
        break;
    case Eight:
        sides({0.0, 0.5, 1.0});
        spots.emplace_back(0, 0.25);
        spots.emplace_back(0, 0.75);
        break;
    case Nine:
        sides({0.0, 1.0 / 3, 2.0 / 3, 1.0});
        spots.emplace_back(0, 0.5);
        break;
    default:
        sides({0.0, 1.0 / 3, 2.0 / 3, 1.0});
        spots.emplace_back(0, 1.0 / 6);
        spots.emplace_back(0, 5.0 / 6);
        break;
    }
    return spots;
}

void DrawPips(QPainter& p, Suit suit, int rank) {
    const double top = 16;
    const double bottom = 80;
    for (const QPointF& spot : PipLayout(rank)) {
        // Columns map to x 22.5, 35.5 and 48.5, and rows 0..1 map to y 16..80. For example, the
        // Seven's middle spot (0, 0.25) lands at (35.5, 32).
        const QPointF centre(35.5 + spot.x() * 13, top + spot.y() * (bottom - top));
        // Only spots strictly below the middle (row > 0.5) are turned, so the Nine's centre pip at
        // row 0.5 stays upright.
        DrawPip(p, suit, centre, 11.5, 12.5, spot.y() > 0.5);
    }
}

void DrawAce(QPainter& p, Suit suit) {
    // A 34 x 37 box centred on the card's centre, (35.5, 48).
    const QRectF box(35.5 - 17, 48 - 19, 34, 37);
    const QPainterPath shape = SuitPath(suit, box);
    DrawSoftShadow(p, shape, QPointF(0, 1.5), 2, QColor(0, 0, 0, 60));
    FillSoft(p, shape, SuitColour(suit), 0.3);
}

void DrawCourt(QPainter& p, Suit suit, int rank) {
    // The frame is filled before the figure and its gold border is drawn after it, so the figure
    // never covers the border.
    const QRectF frame(15.5, 8.5, 40, 79);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 246, 224));
    p.drawRect(frame);
    // Card only sends the jack, queen and king here, so every rank other than Jack or Queen
    // becomes King.
    const Court court = rank == Jack ? Court::Jack : rank == Queen ? Court::Queen : Court::King;
    DrawCourtFigure(p, frame, court, suit);
    p.setPen(QPen(QColor(196, 160, 96), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(frame);
    // A small suit sign in the free corner of each half, as on classic courts.
    for (int turn = 0; turn < 2; ++turn) {
        p.save();
        if (turn == 1) {
            // Rotating about the frame's centre moves the top-left sign into the frame's
            // bottom-right corner.
            p.translate(frame.center());
            p.rotate(180);
            p.translate(-frame.center());
        }
        p.fillPath(SuitPath(suit, QRectF(frame.left() + 2.5, frame.top() + 2.5, 7, 7.5)),
                   SuitColour(suit));
        p.restore();
    }
}

QImage Card(Suit suit, int rank, bool english) {
    QImage img = BlankCard();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The ace test has to come first, because Ace is also >= Jack in the Rank order.
    if (rank == Ace) {
        DrawAce(p, suit);
    } else if (rank >= Jack) {
        DrawCourt(p, suit, rank);
    } else {
        DrawPips(p, suit, rank);
    }
    DrawIndex(p, suit, IndexText(rank, english));
    return img;
}

QImage CardBack() {
    QImage img = BlankCard();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // inner spans (4, 4) to (67, 92), which is 63 x 88.
    const QRectF inner = kCard.adjusted(3.5, 3.5, -3.5, -3.5);
    const QPainterPath field = RoundedRect(inner, 3);
    QLinearGradient blue(inner.topLeft(), inner.bottomRight());
    blue.setColorAt(0.0, QColor(44, 92, 164));
    blue.setColorAt(1.0, QColor(22, 52, 108));
    p.fillPath(field, blue);
    // A fine lattice, then a gold frame and the house coin in the middle.
    p.save();
    p.setClipPath(field);
    p.setPen(QPen(QColor(255, 255, 255, 46), 1.0));
    // Each line crosses the full inner height at 45 degrees. d runs from -100 to 98 in steps of 7,
    // starting and ending beyond both sides, so the clipped lattice reaches every corner of the
    // field.
    for (int d = -100; d < 100; d += 7) {
        p.drawLine(QPointF(inner.left() + d, inner.top()),
                   QPointF(inner.left() + d + inner.height(), inner.bottom()));
        p.drawLine(QPointF(inner.right() - d, inner.top()),
                   QPointF(inner.right() - d - inner.height(), inner.bottom()));
    }
    p.restore();
    p.setPen(QPen(colour::kGold, 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawPath(RoundedRect(inner.adjusted(3, 3, -3, -3), 2));
    const QPointF centre = inner.center();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(22, 52, 108));
    // This disc is 3 pixels larger in radius than the coin, leaving a dark ring around it.
    p.drawEllipse(centre, 17, 17);
    DrawCoin(p, centre, 14, "K");
    return img;
}

} // namespace

void DrawCards(ArtWriter& out) {
    // Each suit gives eight German cards plus one English jack and one English queen, 40 faces in
    // all. The back is saved once, after the loop.
    for (int s = 0; s < 4; ++s) {
        const auto suit = static_cast<Suit>(s);
        for (int rank = Seven; rank <= Ace; ++rank) {
            out.SaveBitmap(kGermanNumbers[s][rank], Card(suit, rank, false));
        }
        out.SaveBitmap(kEnglishJacks[s], Card(suit, Jack, true));
        out.SaveBitmap(kEnglishQueens[s], Card(suit, Queen, true));
    }
    out.SaveBitmap(kCardBack, CardBack());
}

} // namespace art
