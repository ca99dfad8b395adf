/*
 * Paints the complete board picture and checks its texts against the same geometry. DrawBoard lays
 * down the pattern texture, then the frame, the middle panel with logo, motif row and chain
 * legend, the owner and level strips, and last every field card; each layer paints over the
 * earlier ones. Field cards split into shop fields (chain above zero, with a colour band) and
 * special fields (a tinted card), and both place their label in a box whose top comes from
 * FieldMetrics. FieldLabelBox and the legend helpers rebuild the exact boxes the drawing uses, so
 * AmbiguousLabels and BoardTextsThatDoNotFit judge texts by what is really drawn.
 */
#include "board.h"

#include "catalogue.h"
#include "labels.h"
#include "patterns.h"
#include "style.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <array>
#include <cmath>

namespace {

// Sizes inside one field, in pixels of the field square.
struct FieldMetrics {
    int band;        // chain colour band of a shop
    int shopIcon;    // emoji size on a shop
    int specialIcon; // emoji size on a special field
    int labelPixels; // label font size
    // Smallest label size in pixels, handed on as the label box's minimum when the label is
    // fitted.
    int minLabelPixels;
    int labelInset; // space between label and card edge
    // Whether the label box allows two lines; only the large metrics set it.
    bool twoLines;
};

// Boards whose field square is at least 50 pixels get the large metrics, all others the small
// ones. The label tops that follow are 35 (shop) and 31 (special) pixels on the large set, and 25
// and 23.8 on the small set.
FieldMetrics MetricsFor(const BoardLayout& layout) {
    if (layout.field >= 50) {
        return {10, 22, 25, 9, 8, 3, true};
    }
    return {6, 16, 19, 8, 7, 2, false};
}

// Rounded outline of a card, used both to clip the shop band and to stroke the border again.
QPainterPath CardPath(const QRectF& card, double radius) {
    QPainterPath path;
    path.addRoundedRect(card, radius, radius);
    return path;
}

// The box under the field's icon that its label fills.
QRectF LabelArea(const QRectF& card, double top, const FieldMetrics& metrics) {
    const double inset = metrics.labelInset;
    // The height stops one pixel above the card's bottom so the text keeps clear of the outline,
    // and the width loses the inset on both sides.
    return QRectF(card.left() + inset, top, card.width() - 2 * inset, card.bottom() - top - 1);
}

// Packs area size, label font, minimum size and line mode into the LabelBox that FieldLabel and
// LabelFits read.
LabelBox LabelBoxFor(const BoardField& field, const QSizeF& area, const FieldMetrics& metrics) {
    // START is the one label that may stand larger: it has a corner to itself.
    const int pixels = metrics.labelPixels + (field.kind == kStartField ? 2 : 0);
    return {area, LabelFont(pixels), static_cast<double>(metrics.minLabelPixels), metrics.twoLines};
}

void DrawLabel(QPainter& painter, const QRectF& card, double top, int index,
               const FieldMetrics& metrics, int languageBase) {
    const BoardField& field = BoardFieldAt(index);
    const QRectF area = LabelArea(card, top, metrics);
    const LabelBox box = LabelBoxFor(field, area.size(), metrics);
    // The label text depends on the box, since FieldLabel receives it. START is drawn in its own
    // green, every other label in kInk.
    DrawFittedText(painter, area, FieldLabel(index, languageBase, box), box.font, box.minPixels,
                   kTightestLabelLetters,
                   field.kind == kStartField ? QColor(0x1B, 0x5E, 0x20) : kInk);
}

// Where the label starts below the card's top edge.
double ShopLabelTop(const FieldMetrics& metrics) {
    // Band, one separator pixel, the icon and two pixels of gap: 10 + 1 + 22 + 2 = 35 on the large
    // metrics. DrawShopField's icon box ends exactly here, and FieldLabelBox relies on that match.
    return metrics.band + 1 + metrics.shopIcon + 2;
}
double SpecialLabelTop(const FieldMetrics& metrics) {
    // Special fields have no band. The icon starts three tenths of a band down, so the label top
    // is 10 * 0.3 + 25 + 3 = 31 on the large metrics.
    return metrics.band * 0.3 + metrics.specialIcon + 3;
}

void DrawShopField(QPainter& painter, const QRectF& card, int index, const FieldMetrics& metrics,
                   int languageBase, EPalette palette) {
    const BoardField& field = BoardFieldAt(index);
    // The corner radius scales with the band: 4.5 pixels on the large metrics, 2.7 on the small.
    const double radius = metrics.band * 0.45;
    const QColor chain = ChainColour(field.chain, palette);
    DrawCard(painter, card, radius, kCream, Mix(chain, kInk, 0.45), 0);
    painter.save();
    // The band is clipped to the rounded outline so its top corners follow the card's rounding.
    painter.setClipPath(CardPath(card, radius));
    QLinearGradient band(card.topLeft(), card.topLeft() + QPointF(0, metrics.band));
    band.setColorAt(0, chain.lighter(118));
    band.setColorAt(1, chain);
    painter.fillRect(QRectF(card.left(), card.top(), card.width(), metrics.band), band);
    // A one-pixel, darker, half-transparent line separates the band from the cream body.
    painter.fillRect(QRectF(card.left(), card.top() + metrics.band, card.width(), 1),
                     WithAlpha(chain.darker(150), 140));
    painter.restore();
    // The outline is stroked again after the band, because the band fill covered the top of the
    // border that DrawCard drew.
    painter.setPen(QPen(Mix(chain, kInk, 0.45), 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(CardPath(card, radius));

    // The icon box runs from below the separator to ShopLabelTop, so its bottom is the label top.
    const QRectF icon(card.left(), card.top() + metrics.band + 1, card.width(),
                      ShopLabelTop(metrics) - metrics.band - 1);
    DrawEmoji(painter, icon, QString::fromUtf8(field.icon), metrics.shopIcon);
    DrawLabel(painter, card, icon.bottom(), index, metrics, languageBase);
}

void DrawSpecialField(QPainter& painter, const QRectF& card, int index, const FieldMetrics& metrics,
                      int languageBase) {
    const BoardField& field = BoardFieldAt(index);
    const double radius = metrics.band * 0.45;
    const QColor tint = SpecialFieldColour(index);
    QLinearGradient fill(card.topLeft(), card.bottomLeft());
    fill.setColorAt(0, tint.lighter(112));
    fill.setColorAt(1, tint);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(fill);
    // Corner fields get a 1.6-pixel pen. Shrinking the card by another 0.3 per side, on top of
    // CardOf's 0.5, puts the stroke's outer half (0.8) on the square's edge.
    const bool corner = IsCornerField(index);
    painter.setPen(QPen(Mix(tint, kInk, 0.6), corner ? 1.6 : 1));
    painter.drawRoundedRect(corner ? card.adjusted(0.3, 0.3, -0.3, -0.3) : card, radius, radius);
    painter.restore();

    // This is the same 0.3-band offset as SpecialLabelTop, so the icon box ends at the label top
    // that FieldLabelBox computes.
    const double top = card.top() + metrics.band * 0.3;
    const QRectF icon(card.left(), top, card.width(),
                      SpecialLabelTop(metrics) - metrics.band * 0.3);
    DrawEmoji(painter, icon, QString::fromUtf8(field.icon), metrics.specialIcon);
    DrawLabel(painter, card, icon.bottom(), index, metrics, languageBase);
}

// Pixel centres: the card's outline falls exactly on the square's outermost pixels.
QRectF CardOf(const BoardLayout& layout, int index) {
    // A one-pixel pen on a rectangle inset by half a pixel covers whole pixels instead of smearing
    // across two.
    return QRectF(FieldSquare(layout, index)).adjusted(0.5, 0.5, -0.5, -0.5);
}

void DrawField(QPainter& painter, const BoardLayout& layout, int index, int languageBase,
               EPalette palette) {
    const QRectF card = CardOf(layout, index);
    const FieldMetrics metrics = MetricsFor(layout);
    // Chain 0 marks special fields; any positive chain is drawn as a shop.
    if (BoardFieldAt(index).chain > 0) {
        DrawShopField(painter, card, index, metrics, languageBase, palette);
    } else {
        DrawSpecialField(painter, card, index, metrics, languageBase);
    }
}

void DrawSlots(QPainter& painter, const BoardLayout& layout, const PatternTheme& theme) {
    painter.save();
    // With antialiasing off, the strip edges stay crisp on whole pixels. Corner fields get no
    // strips.
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (int i = 0; i < kFieldCount; ++i) {
        if (!IsCornerField(i)) {
            painter.fillRect(OwnerStrip(layout, i), theme.slot);
            painter.fillRect(LevelStrip(layout, i), theme.slot);
        }
    }
    painter.restore();
}

void DrawLogo(QPainter& painter, const QRectF& box, double scale) {
    const double radius = 14 * scale;
    DrawCard(painter, box, radius, kBoardGreen, QColor(0, 0, 0, 0), 5 * scale);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient plaque(box.topLeft(), box.bottomLeft());
    plaque.setColorAt(0, QColor(0x2E, 0x8B, 0x3E));
    plaque.setColorAt(1, QColor(0x17, 0x55, 0x24));
    painter.setBrush(plaque);
    painter.setPen(QPen(kGold, 3 * scale));
    painter.drawRoundedRect(box, radius, radius);
    painter.setPen(QPen(WithAlpha(kGold, 120), 1));
    painter.setBrush(Qt::NoBrush);
    const double inset = 6 * scale;
    painter.drawRoundedRect(box.adjusted(inset, inset, -inset, -inset), radius - inset / 2,
                            radius - inset / 2);
    painter.restore();

    // The title is 52 percent of the plaque height. It is drawn twice: first shifted 3 * scale
    // down in translucent black as a drop shadow, then in the light fill with a dark outline.
    const QFont title = TitleFont(std::round(box.height() * 0.52));
    DrawOutlinedText(painter, box.translated(0, 3 * scale), QStringLiteral("Kontorix"), title,
                     QColor(0, 0, 0, 90), QColor(0, 0, 0, 90), 2 * scale);
    DrawOutlinedText(painter, box, QStringLiteral("Kontorix"), title, QColor(0xFF, 0xF1, 0xC8),
                     QColor(0x6B, 0x4A, 0x10), 1.6 * scale);
}

QRectF LegendCell(const QRectF& box, int chain) {
    // Chains fill two columns top to bottom. With 11 chains there are 6 rows, so chains 1 to 6
    // take the left column and 7 to 11 the right; chain 8, for example, gives column 7 / 6 = 1 and
    // row 7 % 6 = 1.
    const int rows = (kChainCount + 1) / 2;
    const double rowHeight = box.height() / rows, columnWidth = box.width() / 2;
    const int column = (chain - 1) / rows, row = (chain - 1) % rows;
    return QRectF(box.left() + column * columnWidth, box.top() + row * rowHeight, columnWidth,
                  rowHeight);
}

QRectF LegendSwatch(const QRectF& cell, double scale) {
    // The swatch is 4 * scale shorter than its cell, one and a half times as wide as it is high, 6
    // * scale from the cell's left, and centred vertically.
    const double chip = cell.height() - 4 * scale;
    return QRectF(cell.left() + 6 * scale, cell.center().y() - chip / 2, chip * 1.5, chip);
}

QRectF LegendText(const QRectF& cell, double scale) {
    const QRectF swatch = LegendSwatch(cell, scale);
    // The text starts 6 * scale after the swatch and keeps 8 * scale from the cell's right edge.
    return QRectF(swatch.right() + 6 * scale, cell.top(), cell.right() - swatch.right() - 8 * scale,
                  cell.height());
}

QFont LegendFont(double scale) {
    return LabelFont(std::round(11 * scale), false);
}

// The chain names may shrink by a fifth before the legend counts as too narrow.
double LegendMinPixels(double scale) {
    // At scale 1 this gives round(8.8) = 9 pixels, against the 11 of LegendFont.
    return std::round(11 * scale * 0.8);
}

void DrawLegend(QPainter& painter, const QRectF& box, double scale, int languageBase,
                EPalette palette) {
    for (int chain = 1; chain <= kChainCount; ++chain) {
        const QRectF cell = LegendCell(box, chain);
        const QRectF swatch = LegendSwatch(cell, scale);
        const QColor colour = ChainColour(chain, palette);
        DrawCard(painter, swatch, swatch.height() * 0.3, colour, Mix(colour, kInk, 0.4),
                 1.5 * scale);
        DrawEmoji(painter, swatch, ChainIcon(chain), static_cast<int>(swatch.height() * 0.72));
        const QRectF text = LegendText(cell, scale);
        const QString name = ChainName(chain, languageBase);
        painter.save();
        // If no size fits, the smallest allowed font is used and the name may overflow.
        // BoardTextsThatDoNotFit reports exactly those names through the same FitFont call.
        painter.setFont(FitFont({name}, text.size(), LegendFont(scale), LegendMinPixels(scale))
                            .value_or(SmallestFont(LegendFont(scale), LegendMinPixels(scale))));
        painter.setPen(kInk);
        painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, name);
        painter.restore();
    }
}

QRectF MiddleArea(const QRect& middle, double scale) {
    // The panel is inset 10 * scale from the square that BoardMiddle returns.
    return QRectF(middle).adjusted(10 * scale, 10 * scale, -10 * scale, -10 * scale);
}

QRectF LegendCard(const QRectF& area) {
    // The legend card takes the lower part of the panel, from 50 to 92 percent of its height, with
    // a 6 percent margin on each side.
    return QRectF(area.left() + area.width() * 0.06, area.top() + area.height() * 0.5,
                  area.width() * 0.88, area.height() * 0.42);
}

QRectF LegendBox(const QRectF& legendCard, double scale) {
    return legendCard.adjusted(6 * scale, 8 * scale, -6 * scale, -8 * scale);
}

double ScaleOf(const BoardLayout& layout) {
    // The scale is 1 for the large board; smaller layouts shrink every scaled size in proportion
    // to their field square.
    return layout.field / static_cast<double>(kLargeBoard.field);
}

void DrawMiddle(QPainter& painter, const QRect& middle, double scale, int languageBase,
                EPalette palette) {
    const QRectF area = MiddleArea(middle, scale);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(255, 255, 255, 110), 1.5 * scale));
    painter.setBrush(QColor(255, 255, 255, 38));
    painter.drawRoundedRect(area, 18 * scale, 18 * scale);
    painter.restore();

    const double w = area.width();
    // The logo plaque spans 80 percent of the panel width, from 13 to 33 percent of its height.
    const QRectF logo(area.left() + w * 0.1, area.top() + area.height() * 0.13, w * 0.8,
                      area.height() * 0.2);
    DrawLogo(painter, logo, scale);

    // A row of what the game is about, between the name and the legend.
    const std::array<const char*, 5> motifs = {"🏪", "💰", "🎲", "🃏", "📈"};
    const double motif = std::round(24 * scale), spacing = w * 0.13;
    for (std::size_t i = 0; i < motifs.size(); ++i) {
        // The offsets i - 2 run from -2 to 2, so the five motifs sit symmetric about the panel's
        // centre, 13 percent of the width apart.
        const double x = area.center().x() + (static_cast<double>(i) - 2) * spacing;
        // Each motif box is twice the motif size wide and 1.3 times it high, starting 3.5 percent
        // of the panel height below the logo. A cream disc of radius 0.82 * motif sits behind the
        // emoji.
        const QRectF place(x - motif, logo.bottom() + area.height() * 0.035, 2 * motif,
                           motif * 1.3);
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(WithAlpha(kGold, 200), 1.2 * scale));
        painter.setBrush(WithAlpha(kCream, 200));
        painter.drawEllipse(place.center(), motif * 0.82, motif * 0.82);
        painter.restore();
        DrawEmoji(painter, place, QString::fromUtf8(motifs[i]), static_cast<int>(motif));
    }

    const QRectF legendCard = LegendCard(area);
    DrawCard(painter, legendCard, 12 * scale, WithAlpha(kCream, 225), WithAlpha(kInk, 70),
             3 * scale);
    DrawLegend(painter, LegendBox(legendCard, scale), scale, languageBase, palette);
}

void DrawFrame(QPainter& painter, int size, const PatternTheme& theme) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(theme.frame);
    painter.setBrush(Qt::NoBrush);
    // With antialiasing off and a one-pixel pen, these rectangles outline the outermost pixel ring
    // and the next one in of the size by size picture; the inner ring is fainter.
    painter.drawRect(0, 0, size - 1, size - 1);
    painter.setPen(WithAlpha(theme.frame, 90));
    painter.drawRect(1, 1, size - 3, size - 3);
    painter.restore();
}

LabelBox FieldLabelBox(const BoardLayout& layout, int index) {
    const BoardField& field = BoardFieldAt(index);
    const FieldMetrics metrics = MetricsFor(layout);
    const QRectF card = CardOf(layout, index);
    // Rebuilds the label box without drawing, using the same top and area that DrawShopField and
    // DrawSpecialField hand to DrawLabel. Changing either path without the other makes the checks
    // disagree with the picture.
    const double top = field.chain > 0 ? ShopLabelTop(metrics) : SpecialLabelTop(metrics);
    return LabelBoxFor(field, LabelArea(card, card.top() + top, metrics).size(), metrics);
}

} // namespace

QImage DrawBoard(const BoardLayout& layout, int pattern, int languageBase, EPalette palette,
                 int pixelRatio) {
    const int size = layout.PictureSize();
    const double scale = ScaleOf(layout);
    // The texture's features keep their size on the board; drawing goes in the board's units.
    QImage board = PatternTexture(pattern, QSize(size, size) * pixelRatio, scale * pixelRatio);
    // Drawing then uses board units, with one board pixel covering pixelRatio image pixels.
    board.setDevicePixelRatio(pixelRatio);
    const PatternTheme theme = ThemeOf(pattern);
    QPainter painter(&board);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Order matters: each step paints over the previous ones, so the fields end up above the
    // slots, the middle panel and the frame.
    DrawFrame(painter, size, theme);
    DrawMiddle(painter, BoardMiddle(layout), scale, languageBase, palette);
    DrawSlots(painter, layout, theme);
    for (int i = 0; i < kFieldCount; ++i) {
        DrawField(painter, layout, i, languageBase, palette);
    }
    return board;
}

QStringList AmbiguousLabels(const BoardLayout& layout, int languageBase) {
    // Each repeated label is listed once, at the point of its second occurrence; if all labels
    // differ, the list is empty.
    QStringList seen, twice;
    for (int i = 0; i < kFieldCount; ++i) {
        const QString label = FieldLabel(i, languageBase, FieldLabelBox(layout, i));
        if (seen.contains(label) && !twice.contains(label)) {
            twice.push_back(label);
        }
        seen.push_back(label);
    }
    return twice;
}

QStringList BoardTextsThatDoNotFit(const BoardLayout& layout, int languageBase) {
    QStringList misfits;
    for (int i = 0; i < kFieldCount; ++i) {
        // A label can be listed more than once if several fields share it.
        const LabelBox box = FieldLabelBox(layout, i);
        const QString label = FieldLabel(i, languageBase, box);
        if (!LabelFits(label, box)) {
            misfits.push_back(label);
        }
    }
    // The legend geometry is rebuilt from the same helpers DrawMiddle uses, so a name is listed
    // exactly when DrawLegend would fall back to SmallestFont.
    const double scale = ScaleOf(layout);
    const QRectF legend = LegendBox(LegendCard(MiddleArea(BoardMiddle(layout), scale)), scale);
    for (int chain = 1; chain <= kChainCount; ++chain) {
        const QString name = ChainName(chain, languageBase);
        const QRectF text = LegendText(LegendCell(legend, chain), scale);
        if (!FitFont({name}, text.size(), LegendFont(scale), LegendMinPixels(scale))) {
            misfits.push_back(name);
        }
    }
    return misfits;
}
