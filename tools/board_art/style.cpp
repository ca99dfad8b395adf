/*
 * Implements the shared drawing helpers: colour blending, the fixed font families, and text and
 * card painting. FitFont searches for a font that fits, and DrawFittedText uses it, falling back
 * to SmallestFont when nothing fits. Every painting function brackets its work in save and
 * restore, so a caller's pen, brush, font and hints are unchanged afterwards.
 */
#include "style.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>
#include <algorithm>

QColor Mix(const QColor& a, const QColor& b, double t) {
    // Each channel, alpha included, is interpolated separately and rounded half up, so t = 0.5
    // between 0 and 255 gives 127.5 + 0.5, which truncates to 128; t is not clamped.
    const auto lerp = [t](int x, int y) { return static_cast<int>(x + (y - x) * t + 0.5); };
    return QColor(lerp(a.red(), b.red()), lerp(a.green(), b.green()), lerp(a.blue(), b.blue()),
                  lerp(a.alpha(), b.alpha()));
}

QColor WithAlpha(const QColor& colour, int alpha) {
    QColor c = colour;
    c.setAlpha(alpha);
    return c;
}

QFont LabelFont(double pixelSize, bool condensed) {
    QFont font(QStringLiteral("DejaVu Sans"));
    // Fractional sizes are truncated, so 13.7 becomes a 13 px font.
    font.setPixelSize(static_cast<int>(pixelSize));
    font.setBold(true);
    if (condensed) {
        font.setStretch(QFont::Condensed);
    }
    font.setHintingPreference(QFont::PreferVerticalHinting);
    return font;
}

QFont TitleFont(double pixelSize) {
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPixelSize(static_cast<int>(pixelSize));
    font.setBold(true);
    return font;
}

QFont EmojiFont(int pixelSize) {
    QFont font(QStringLiteral("Noto Color Emoji"));
    font.setPixelSize(pixelSize);
    return font;
}

void DrawEmoji(QPainter& painter, const QRectF& box, const QString& emoji, int pixelSize) {
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setFont(EmojiFont(pixelSize));
    painter.setPen(Qt::black); // a colour glyph is drawn only with a pen set
    // Widen the box so the glyph's advance never clips; centring stays the same.
    const QRectF wide = box.adjusted(-pixelSize, -pixelSize, pixelSize, pixelSize);
    painter.drawText(wide, Qt::AlignCenter, emoji);
    painter.restore();
}

std::optional<QFont> FitFont(const QStringList& lines, const QSizeF& box, QFont font,
                             double minPixelSize, double tightestLetters) {
    // A candidate fits when every line's advance is within the box width and the lines, stacked at
    // height minus one each, are within the box height plus one pixel; for example, three lines at
    // height 15 need 42 ≤ height + 1.
    const auto fits = [&](const QFont& candidate) {
        const QFontMetricsF metrics(candidate);
        const bool narrow = std::ranges::all_of(lines, [&](const QString& line) {
            return metrics.horizontalAdvance(line) <= box.width();
        });
        return narrow && (metrics.height() - 1) * lines.size() <= box.height() + 1;
    };
    for (;;) {
        // Tighter letters read better than a smaller size, so those are tried first.
        for (const double spacing : {0.0, -0.3, -0.6}) {
            // The spacings are listed loosest first, so breaking here skips every tighter one;
            // with tightestLetters at -0.3, only 0 and -0.3 are tried at each size.
            if (spacing < tightestLetters) {
                break;
            }
            font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
            if (fits(font)) {
                return font;
            }
        }
        // The size is an integer compared with a fractional minimum, so with a minimum of 7.5 the
        // search still tries 7 px before giving up.
        if (font.pixelSize() <= minPixelSize) {
            return std::nullopt;
        }
        font.setPixelSize(font.pixelSize() - 1);
    }
}

QFont SmallestFont(QFont font, double minPixelSize) {
    // A font already smaller than minPixelSize keeps its own size instead of being enlarged.
    font.setPixelSize(static_cast<int>(std::min<double>(font.pixelSize(), minPixelSize)));
    font.setLetterSpacing(QFont::AbsoluteSpacing, kTightestLetters);
    return font;
}

void DrawFittedText(QPainter& painter, const QRectF& box, const QString& text, const QFont& font,
                    double minPixelSize, double tightestLetters, const QColor& colour) {
    const QStringList lines = text.split(QLatin1Char('\n'));
    // When nothing fits, the text is drawn anyway at the smallest setting and may overflow the
    // box.
    const QFont fitted = FitFont(lines, box.size(), font, minPixelSize, tightestLetters)
                             .value_or(SmallestFont(font, minPixelSize));
    painter.save();
    painter.setFont(fitted);
    painter.setPen(colour);
    const QFontMetricsF metrics(fitted);
    // Uses the same height minus one as the fit test, so the drawn block is as tall as the block
    // that was measured.
    const double lineHeight = metrics.height() - 1;
    // Starts half the block's height above the box centre, so the lines as a whole are centred
    // vertically.
    double y = box.center().y() - lineHeight * lines.size() / 2;
    for (const QString& line : lines) {
        // Each line's rectangle is 8 px wider than the box and centred on it, so horizontal
        // centring is unchanged.
        painter.drawText(QRectF(box.left() - 4, y, box.width() + 8, lineHeight),
                         Qt::AlignHCenter | Qt::AlignVCenter, line);
        y += lineHeight;
    }
    painter.restore();
}

void DrawOutlinedText(QPainter& painter, const QRectF& box, const QString& text, const QFont& font,
                      const QColor& fill, const QColor& outline, double outlineWidth) {
    const QFontMetricsF metrics(font);
    const double width = metrics.horizontalAdvance(text);
    // The baseline is placed so the run's advance is centred horizontally and the middle of the
    // ascent-to-descent span sits on the box centre.
    const QPointF baseline(box.center().x() - width / 2,
                           box.center().y() + (metrics.ascent() - metrics.descent()) / 2);
    QPainterPath path;
    path.addText(baseline, font, text);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The stroke straddles the glyph outline, so a doubled width leaves outlineWidth outside; the
    // fill drawn next covers the inner half.
    painter.setPen(QPen(outline, outlineWidth * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawPath(path);
    painter.restore();
}

void DrawCard(QPainter& painter, const QRectF& box, double radius, const QColor& fill,
              const QColor& border, double shadow) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // Three translucent layers, each shifted down by another third of shadow and widened by half a
    // pixel per side; shadow 6 gives offsets 2, 4 and 6. No shadow is drawn when shadow is zero or
    // less.
    for (int i = 1; i <= 3 && shadow > 0; ++i) {
        painter.setBrush(QColor(0, 0, 0, 22));
        painter.drawRoundedRect(box.translated(0, shadow * i / 3).adjusted(-i / 2.0, 0, i / 2.0, 0),
                                radius + i / 2.0, radius + i / 2.0);
    }
    painter.setBrush(fill);
    // A fully transparent border colour means the card is drawn with no outline.
    painter.setPen(border.alpha() ? QPen(border, 1.0) : QPen(Qt::NoPen));
    painter.drawRoundedRect(box, radius, radius);
    painter.restore();
}
