/*
 * Holds the drawing helpers the pictures share: colour blending, canvases sized by a process-wide
 * pixel ratio, fixed fonts, path builders, soft shadows, and ready-made coins and outlined text. A
 * shadow is made by painting the shape into an offscreen mask, blurring it with a running box
 * filter and drawing the mask back with the painter's transform cleared. DrawOutlinedText and the
 * coin functions build on these lower helpers. The pixel ratio is read each time a canvas is
 * created, so SetPixelRatio must be called before creating the canvases it should affect.
 */
#include "style.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace art {

QColor PlayerColour(int player) {
    static const std::array<QColor, 4> colours{QColor(22, 196, 222), QColor(228, 48, 48),
                                               QColor(46, 178, 64), QColor(250, 206, 24)};
    // at() throws std::out_of_range for any player outside 0 to 3, so the index here is
    // zero-based.
    return colours.at(static_cast<size_t>(player));
}

QColor Mix(const QColor& a, const QColor& b, double t) {
    // Each channel, alpha included, is interpolated and rounded to the nearest integer; mixing
    // (250, 236, 214) 35% towards black gives a red of 250 - 87.5 = 162.5, which rounds to 163.
    auto lerp = [t](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
    return QColor(lerp(a.red(), b.red()), lerp(a.green(), b.green()), lerp(a.blue(), b.blue()),
                  lerp(a.alpha(), b.alpha()));
}

// Every canvas created after this is set uses it; it starts at 1.
static int pixelRatio = 1;

void SetPixelRatio(int ratio) {
    pixelRatio = ratio;
}

QImage NewCanvas(int width, int height) {
    // The image holds ratio times as many pixels in each direction and records the ratio, so
    // painters on it keep working in logical units: 520 x 317 at ratio 2 is a 1040 x 634 image.
    QImage img(width * pixelRatio, height * pixelRatio, QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(pixelRatio);
    img.fill(Qt::transparent);
    return img;
}

QImage NewOpaqueCanvas(int width, int height, const QColor& fill) {
    // RGB32 has no alpha channel, so this canvas is fully opaque and fill is its background.
    QImage img(width * pixelRatio, height * pixelRatio, QImage::Format_RGB32);
    img.setDevicePixelRatio(pixelRatio);
    img.fill(fill);
    return img;
}

static QFont MakeFont(const QString& family, double pixelSize, bool bold) {
    QFont f(family);
    // The size is rounded to whole pixels and kept at 1 or more, so 16.5 becomes 17 and 0.3
    // becomes 1.
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(pixelSize))));
    f.setBold(bold);
    f.setStyleStrategy(QFont::PreferAntialias);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

QFont SansFont(double pixelSize, bool bold) {
    return MakeFont("DejaVu Sans", pixelSize, bold);
}

QFont SerifFont(double pixelSize, bool bold) {
    return MakeFont("DejaVu Serif", pixelSize, bold);
}

bool FontsAvailable() {
    // QFont quietly substitutes another family when the named one is missing, so this is how
    // callers can find out whether both fixed families are installed.
    const QStringList families = QFontDatabase::families();
    return families.contains("DejaVu Sans") && families.contains("DejaVu Serif");
}

QPainterPath RoundedRect(const QRectF& r, double radius) {
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    return path;
}

QPainterPath RoundedPolygon(const QPolygonF& corners, double radius) {
    QPainterPath path;
    const qsizetype n = corners.size();
    auto towards = [](QPointF from, QPointF to, double distance) {
        const QPointF d = to - from;
        const double length = std::hypot(d.x(), d.y());
        // The cut point is at most half the edge away, so two corners on the same edge never round
        // past each other; on a 10 pixel edge a radius of 8 is cut to 5, and the two curves meet
        // at the edge's middle.
        return from + d * (std::min(distance, length / 2) / length);
    };
    for (qsizetype i = 0; i < n; ++i) {
        const QPointF prev = corners[(i + n - 1) % n];
        const QPointF here = corners[i];
        const QPointF next = corners[(i + 1) % n];
        const QPointF in = towards(here, prev, radius);
        const QPointF out = towards(here, next, radius);
        if (i == 0) {
            path.moveTo(in);
        } else {
            path.lineTo(in);
        }
        // The corner itself is the control point, so each corner becomes a curve from its incoming
        // to its outgoing cut point, with straight lines between corners; closeSubpath adds the
        // last line back to the first cut point.
        path.quadTo(here, out);
    }
    path.closeSubpath();
    return path;
}

QPainterPath Circle(QPointF centre, double radius) {
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    return path;
}

// Two passes of a running box filter per direction approximate a Gaussian well enough.
static void BoxBlur(QImage& img, int radius) {
    const int w = img.width();
    const int h = img.height();
    auto pass = [&](bool horizontal) {
        const int len = horizontal ? w : h;
        const int lines = horizontal ? h : w;
        // Each row or column is copied into an int buffer first, so the running sum reads
        // unblurred values while the results are written back in place.
        std::vector<std::array<int, 4>> line(static_cast<size_t>(len));
        for (int l = 0; l < lines; ++l) {
            auto at = [&](int i) -> QRgb* {
                return horizontal ? reinterpret_cast<QRgb*>(img.scanLine(l)) + i
                                  : reinterpret_cast<QRgb*>(img.scanLine(i)) + l;
            };
            for (int i = 0; i < len; ++i) {
                const QRgb c = *at(i);
                line[static_cast<size_t>(i)] = {qRed(c), qGreen(c), qBlue(c), qAlpha(c)};
            }
            std::array<int, 4> sum{};
            const int window = 2 * radius + 1;
            // At each step the sum covers positions i - radius to i + radius; pixels beyond the
            // line count as zero and the divisor stays the full window, so values fade near the
            // ends. With radius 1, the first output is (line[0] + line[1]) / 3.
            for (int i = -radius - 1; i < len; ++i) {
                const int enter = i + radius;
                const int leave = i - radius - 1;
                for (int k = 0; k < 4; ++k) {
                    if (enter >= 0 && enter < len) {
                        sum[static_cast<size_t>(k)] +=
                            line[static_cast<size_t>(enter)][static_cast<size_t>(k)];
                    }
                    if (leave >= 0 && leave < len) {
                        sum[static_cast<size_t>(k)] -=
                            line[static_cast<size_t>(leave)][static_cast<size_t>(k)];
                    }
                }
                if (i >= 0) {
                    *at(i) =
                        qRgba(sum[0] / window, sum[1] / window, sum[2] / window, sum[3] / window);
                }
            }
        }
    };
    for (int round = 0; round < 2; ++round) {
        pass(true);
        pass(false);
    }
}

void DrawSoftShadow(QPainter& p, const QPainterPath& shape, QPointF offset, int blur,
                    const QColor& colour) {
    // The shape is mapped through the painter's world transform before the offset is added, so the
    // offset is not scaled or rotated with the shape.
    const QPainterPath onDevice = p.worldTransform().map(shape).translated(offset);
    // The margin leaves room for the blur to spread: blur 3 gives a box radius of 2, and two
    // rounds at that radius spread each edge by 4 pixels, which fits inside the margin of 8.
    const int margin = 2 * blur + 2;
    const QRect box =
        onDevice.boundingRect().toAlignedRect().adjusted(-margin, -margin, margin, margin);
    QImage mask(box.size(), QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    {
        QPainter mp(&mask);
        mp.setRenderHint(QPainter::Antialiasing);
        mp.translate(-box.topLeft());
        mp.fillPath(onDevice, colour);
    }
    if (blur > 0) {
        BoxBlur(mask, (blur + 1) / 2);
    }
    p.save();
    // The mask is already in mapped coordinates, so the transform is cleared to put it at the
    // box's corner.
    p.resetTransform();
    p.drawImage(box.topLeft(), mask);
    p.restore();
}

void FillSoft(QPainter& p, const QPainterPath& shape, const QColor& base, double light) {
    const QRectF b = shape.boundingRect();
    QLinearGradient g(b.topLeft(), b.bottomLeft());
    // The top stop is lightened by light, the base colour sits at 55%, and the bottom is darkened
    // by 0.35 of light; with light 0.3 the top is 30% towards white and the bottom 10.5% towards
    // black.
    g.setColorAt(0.0, Mix(base, Qt::white, light));
    g.setColorAt(0.55, base);
    g.setColorAt(1.0, Mix(base, Qt::black, light * 0.35));
    p.fillPath(shape, g);
}

void DrawCoin(QPainter& p, QPointF centre, double radius, const QString& letter) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QPainterPath outer = Circle(centre, radius);
    // The rim's gradient is centred up and left of the coin, so the rim is lightest there and
    // darkest towards the lower right.
    QRadialGradient rim(centre - QPointF(radius * 0.4, radius * 0.5), radius * 1.6);
    rim.setColorAt(0.0, colour::kGoldLight);
    rim.setColorAt(0.6, colour::kGold);
    rim.setColorAt(1.0, colour::kGoldDark);
    p.fillPath(outer, rim);
    const double inner = radius * 0.78;
    // The inner face runs the other way, darker at the top and lighter at the bottom, against the
    // rim.
    QLinearGradient face(centre + QPointF(0, -inner), centre + QPointF(0, inner));
    face.setColorAt(0.0, colour::kGold);
    face.setColorAt(1.0, colour::kGoldLight);
    p.fillPath(Circle(centre, inner), face);
    // The edge line is a tenth of the radius and at least 1, drawn half a line inside the radius
    // so it stays on the rim; a 12 pixel coin gets a 1.2 line at radius 11.4.
    const double line = std::max(1.0, radius / 10);
    p.setPen(QPen(Mix(colour::kGoldDark, Qt::black, 0.15), line));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, radius - line / 2, radius - line / 2);
    // Small coins drop the inner ring and take a plain letter, which stays legible.
    const bool small = radius < 10;
    if (!small) {
        p.setPen(QPen(QColor(150, 96, 10, 150), std::max(0.8, line * 0.7)));
        p.drawEllipse(centre, inner, inner);
    }
    if (!letter.isEmpty()) {
        const QRectF box(centre.x() - inner, centre.y() - inner, 2 * inner, 2 * inner);
        // Large coins use the serif face sized from the inner circle: a 12 pixel coin has an inner
        // radius of 9.36 and a size of 12.6, which the font rounds to 13.
        const QFont font = small ? SansFont(radius * 1.35) : SerifFont(inner * 1.35);
        p.setFont(font);
        if (!small) {
            p.setPen(QColor(255, 244, 200));
            // A light copy moved down by 0.8 line widths, under the dark letter drawn next, shows
            // as a highlight beneath the stamp.
            p.drawText(box.translated(0, line * 0.8), Qt::AlignCenter, letter);
        }
        p.setPen(small ? QColor(120, 70, 4) : colour::kGoldDark);
        p.drawText(box, Qt::AlignCenter, letter);
    }
    p.restore();
}

void DrawCoinStack(QPainter& p, QPointF bottomCentre, double radius, int coins) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Each coin is 0.28 of the radius thick, and its face is an ellipse 0.38 times as tall as it
    // is wide.
    const double thick = radius * 0.28;
    const double squash = 0.38;
    for (int i = 0; i < coins; ++i) {
        // Coins are drawn from the bottom up, each raised by one thickness, so each later coin
        // covers the one below; the lowest face's bottom edge rests on bottomCentre. With radius
        // 16 and 4 coins, the top face's centre is 3 * 4.48 + 6.08 = 19.52 above it.
        const QPointF c = bottomCentre - QPointF(0, thick * i + radius * squash);
        const QRectF top(c.x() - radius, c.y() - radius * squash, 2 * radius, 2 * radius * squash);
        QPainterPath side;
        // The side band runs down the left edge, along the lower half of the face moved down by
        // one thickness, up the right edge and back along the face's own lower half.
        side.moveTo(top.left(), c.y());
        side.lineTo(top.left(), c.y() + thick);
        side.arcTo(top.translated(0, thick), 180, 180);
        side.lineTo(top.right(), c.y());
        side.arcTo(top, 0, -180);
        QLinearGradient edge(top.topLeft(), top.topRight());
        edge.setColorAt(0.0, colour::kGoldDark);
        edge.setColorAt(0.35, colour::kGold);
        edge.setColorAt(1.0, colour::kGoldDark);
        p.fillPath(side, edge);
        p.setPen(QPen(QColor(130, 80, 8), 0.8));
        p.setBrush(Qt::NoBrush);
        p.drawPath(side);
        QLinearGradient face(top.topLeft(), top.bottomRight());
        face.setColorAt(0.0, colour::kGoldLight);
        face.setColorAt(1.0, colour::kGold);
        p.setBrush(face);
        p.drawEllipse(top);
        p.setPen(QPen(QColor(170, 110, 14, 160), 0.8));
        p.setBrush(Qt::NoBrush);
        // The inner ring is inset by 22% of the radius on each axis.
        p.drawEllipse(top.adjusted(radius * 0.22, radius * squash * 0.22, -radius * 0.22,
                                   -radius * squash * 0.22));
    }
    p.restore();
}

void DrawOutlinedText(QPainter& p, const QRectF& box, const QString& text, const QFont& font,
                      const QBrush& fill, const QColor& outline, double outlineWidth,
                      const QColor& shadow) {
    const QFontMetricsF fm(font);
    const double width = fm.horizontalAdvance(text);
    // The text's advance centres it horizontally, and the baseline is placed so that the band from
    // ascent to descent is centred vertically in the box.
    const QPointF origin(box.center().x() - width / 2,
                         box.center().y() + (fm.ascent() - fm.descent()) / 2);
    QPainterPath path;
    // Building the text as one path lets the shadow, the outline and the fill all use the same
    // glyph shapes.
    path.addText(origin, font, text);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    if (shadow.alpha() > 0) {
        QPainterPathStroker stroker;
        // The stroke is as wide as the outline pen, so its union with the glyphs matches the outer
        // edge of the outlined text; the shadow falls at least 1 pixel lower and is blurred by
        // twice the outline width, so the title's 2.6 gives an offset of 2.6 and a blur of 5.
        stroker.setWidth(outlineWidth * 2);
        stroker.setJoinStyle(Qt::RoundJoin);
        DrawSoftShadow(p, stroker.createStroke(path).united(path),
                       QPointF(0, std::max(1.0, outlineWidth)), static_cast<int>(outlineWidth * 2),
                       shadow);
    }
    if (outlineWidth > 0) {
        // The pen is twice the outline width because its inner half lies on the glyphs and is
        // covered by the fill drawn after it.
        p.setPen(QPen(outline, outlineWidth * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(path);
    p.restore();
}

} // namespace art
