/*
 * Draws the five board background textures procedurally and gives each pattern its two theme
 * colours. Each texture first sets every pixel's brightness around a base colour through
 * FillPixels, using noise built in layers. Hash gives a value per integer position, ValueNoise
 * smoothly interpolates between those values, and Fractal sums three octaves of it. A QPainter
 * then adds shapes on top: speckles, punched holes, glyph columns, clouds or fibres. The scale
 * argument multiplies feature sizes and radii, so a texture drawn at twice the pixels keeps the
 * same look. The hash and Rng seeds are constants, and PatternTexture and ThemeOf send every
 * unlisted pattern number to the recycled paper look.
 */
#include "patterns.h"

#include "rng.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

namespace {

double Hash(int x, int y, std::uint32_t seed) {
    // x and y are mixed with the seed through multiplications and xor-shifts. The low 24 bits are
    // then divided by 2^24, giving a value in [0, 1); low bits 0x800000 give 0.5. Negative
    // coordinates wrap through the unsigned cast and still hash.
    std::uint32_t h = seed ^ (static_cast<std::uint32_t>(x) * 0x8DA6B343u) ^
                      (static_cast<std::uint32_t>(y) * 0xD8163841u);
    h = (h ^ (h >> 13)) * 0x85EBCA6Bu;
    h ^= h >> 16;
    return (h & 0xFFFFFF) / 16777216.0;
}

// Smooth value noise in [0, 1) with features of about `cell` pixels.
double ValueNoise(double x, double y, double cell, std::uint32_t seed) {
    const double fx = x / cell, fy = y / cell;
    // floor keeps tx and ty in [0, 1) for negative positions as well.
    const int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
    const double tx = fx - ix, ty = fy - iy;
    // This is smoothstep 3t² − 2t³, whose slope is zero at cell borders, so neighbouring cells
    // join without creases: tx = 0.5 gives 0.5, and tx = 0.25 gives 0.15625.
    const double sx = tx * tx * (3 - 2 * tx), sy = ty * ty * (3 - 2 * ty);
    // Bilinear blend of the four corner hashes, first along x on both rows and then along y
    // between the rows.
    const double top = Hash(ix, iy, seed) + (Hash(ix + 1, iy, seed) - Hash(ix, iy, seed)) * sx;
    const double bottom =
        Hash(ix, iy + 1, seed) + (Hash(ix + 1, iy + 1, seed) - Hash(ix, iy + 1, seed)) * sx;
    return top + (bottom - top) * sy;
}

double Fractal(double x, double y, double cell, std::uint32_t seed) {
    // The weights sum to 1, so the result stays in [0, 1). The finer octaves use seed + 1 and seed
    // + 2 so they don't repeat the coarse pattern.
    return 0.55 * ValueNoise(x, y, cell, seed) + 0.3 * ValueNoise(x, y, cell / 2.3, seed + 1) +
           0.15 * ValueNoise(x, y, cell / 5.1, seed + 2);
}

int Clamp(double v) {
    // Rounds before clamping, so a base of 196 plus an offset of 70 gives 255 rather than 266.
    return std::clamp(static_cast<int>(std::lround(v)), 0, 255);
}

// Fills every pixel from a function of its position giving a brightness offset around `base`.
void FillPixels(QImage& image, const QColor& base,
                const std::function<double(int, int)>& brightness) {
    for (int y = 0; y < image.height(); ++y) {
        // Writing QRgb directly into the scanline needs a 32-bit format, and every caller here
        // creates Format_RGB32.
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const double d = brightness(x, y);
            // The same offset on all three channels changes brightness without shifting the hue.
            line[x] = qRgb(Clamp(base.red() + d), Clamp(base.green() + d), Clamp(base.blue() + d));
        }
    }
}

void Speckle(QPainter& painter, QSize size, Rng& rng, double density, double minRadius,
             double maxRadius, const std::array<QColor, 3>& colours) {
    // Density is counted per pixel: 160 × 120 at 0.02 gives 384 speckles.
    const int count = static_cast<int>(size.width() * size.height() * density);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        painter.setBrush(colours[rng.Range(0, 2)]);
        const double r = rng.Between(minRadius, maxRadius);
        // The height is squashed to between 70% and 100% of the radius.
        painter.drawEllipse(QPointF(rng.Between(0, size.width()), rng.Between(0, size.height())), r,
                            r * rng.Between(0.7, 1.0));
    }
}

QImage GreyGrit(QSize size, double scale) {
    QImage image(size, QImage::Format_RGB32);
    Rng rng(0x6172697473ull);
    FillPixels(image, QColor(196, 195, 190), [&](int x, int y) {
        // A coarse fractal adds about ±11 and per-pixel grain about ±5 around the grey base.
        return 22 * (Fractal(x, y, 40 * scale, 11) - 0.5) + 10 * (Hash(x, y, 12) - 0.5);
    });
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The first pass draws many small speckles and the second far fewer larger ones.
    Speckle(painter, size, rng, 0.02, 0.5, 1.1 * scale + 0.3,
            {QColor(120, 119, 114, 200), QColor(150, 148, 142, 200), QColor(236, 235, 230, 220)});
    Speckle(painter, size, rng, 0.0015, 1.0 * scale, 2.2 * scale,
            {QColor(105, 104, 100, 150), QColor(168, 166, 160, 170), QColor(225, 224, 218, 200)});
    return image;
}

QImage Punched(QSize size, double scale) {
    QImage image(size, QImage::Format_RGB32);
    FillPixels(image, QColor(172, 180, 190), [&](int x, int y) {
        // Stretching y by 18 makes features about 30 pixels wide but only about 1.7 pixels tall,
        // which reads as horizontal brush lines.
        const double brushed = 8 * (ValueNoise(x, y * 18.0, 30 * scale, 21) - 0.5);
        return brushed + 12 * (Fractal(x, y, 90 * scale, 22) - 0.5) + 4 * (Hash(x, y, 23) - 0.5) -
               10.0 * y / size.height();
    });
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const double gap = 15 * scale, radius = 3.4 * scale;
    // Rows are spaced gap × 0.866 (√3 / 2) and every odd row is shifted half a gap, which gives a
    // hexagonal grid of equal distances; at scale 1 the rows are about 13 pixels apart. Both loops
    // run one gap past the edges so holes cut by the border still show.
    for (int row = 0; row * gap * 0.866 < size.height() + gap; ++row) {
        const double y = row * gap * 0.866;
        for (double x = (row % 2) * gap / 2; x < size.width() + gap; x += gap) {
            const QPointF centre(x, y);
            painter.setBrush(QColor(232, 236, 241));
            // A light disc offset down-right is drawn first as a lit rim. The dark hole goes over
            // it, with its gradient centred up-left.
            painter.drawEllipse(centre + QPointF(0.7, 0.9), radius, radius);
            QRadialGradient hole(centre - QPointF(radius / 3, radius / 3), radius * 1.3);
            hole.setColorAt(0, QColor(50, 55, 62));
            hole.setColorAt(1, QColor(96, 104, 114));
            painter.setBrush(hole);
            painter.drawEllipse(centre, radius, radius);
        }
    }
    return image;
}

using Glyph = std::function<void(QPainterPath&)>;

// Simple sign shapes in a unit cell, drawn as strokes.
const std::array<Glyph, 10>& Glyphs() {
    // Built once as a function-local static. Each glyph draws into the unit square, and
    // Hieroglyphs scales it into its cell.
    static const std::array<Glyph, 10> glyphs = {
        [](QPainterPath& p) { // eye
            p.moveTo(0.1, 0.5);
            p.quadTo(0.5, 0.15, 0.9, 0.5);
            p.quadTo(0.5, 0.8, 0.1, 0.5);
            p.addEllipse(QPointF(0.5, 0.48), 0.1, 0.1);
            p.moveTo(0.42, 0.68);
            p.lineTo(0.32, 0.9);
        },
        [](QPainterPath& p) { // bird
            p.moveTo(0.25, 0.3);
            p.quadTo(0.35, 0.15, 0.45, 0.3);
            p.quadTo(0.85, 0.45, 0.9, 0.7);
            p.lineTo(0.35, 0.65);
            p.quadTo(0.3, 0.45, 0.25, 0.3);
            p.moveTo(0.45, 0.66);
            p.lineTo(0.42, 0.9);
            p.moveTo(0.58, 0.68);
            p.lineTo(0.6, 0.9);
        },
        [](QPainterPath& p) { // ankh
            p.addEllipse(QPointF(0.5, 0.28), 0.13, 0.17);
            p.moveTo(0.2, 0.5);
            p.lineTo(0.8, 0.5);
            p.moveTo(0.5, 0.45);
            p.lineTo(0.5, 0.92);
        },
        [](QPainterPath& p) { // water
            for (int row = 0; row < 2; ++row) {
                const double y = 0.4 + row * 0.25;
                p.moveTo(0.1, y);
                for (int i = 1; i <= 6; ++i) {
                    // Six segments of 0.133 climb 0.1 on odd steps, making a zigzag from x = 0.1
                    // to about 0.9.
                    p.lineTo(0.1 + i * 0.133, y + (i % 2 ? -0.1 : 0));
                }
            }
        },
        [](QPainterPath& p) { // reed
            p.moveTo(0.5, 0.92);
            p.quadTo(0.25, 0.5, 0.5, 0.08);
            p.quadTo(0.75, 0.5, 0.5, 0.92);
            p.moveTo(0.5, 0.2);
            p.lineTo(0.5, 0.8);
        },
        [](QPainterPath& p) { // sun
            p.addEllipse(QPointF(0.5, 0.5), 0.3, 0.3);
            p.addEllipse(QPointF(0.5, 0.5), 0.07, 0.07);
        },
        [](QPainterPath& p) { // snake
            p.moveTo(0.1, 0.75);
            p.cubicTo(0.35, 0.95, 0.35, 0.4, 0.6, 0.5);
            p.cubicTo(0.8, 0.58, 0.8, 0.25, 0.62, 0.22);
            p.lineTo(0.85, 0.18);
        },
        [](QPainterPath& p) { // arm
            p.moveTo(0.1, 0.6);
            p.lineTo(0.7, 0.6);
            p.quadTo(0.9, 0.6, 0.88, 0.4);
            p.moveTo(0.1, 0.6);
            p.lineTo(0.1, 0.45);
        },
        [](QPainterPath& p) { // bowl
            p.moveTo(0.15, 0.4);
            // Starting at 180° and sweeping 180° runs the arc through its bottom half.
            // closeSubpath then draws the bowl's rim back to the start.
            p.arcTo(QRectF(0.15, 0.1, 0.7, 0.6), 180, 180);
            p.closeSubpath();
        },
        [](QPainterPath& p) { // scarab
            p.addEllipse(QPointF(0.5, 0.55), 0.18, 0.25);
            p.moveTo(0.5, 0.3);
            p.lineTo(0.5, 0.8);
            for (int side = -1; side <= 1; side += 2) {
                p.moveTo(0.5 + side * 0.18, 0.45);
                p.lineTo(0.5 + side * 0.36, 0.35);
                p.moveTo(0.5 + side * 0.18, 0.65);
                p.lineTo(0.5 + side * 0.36, 0.78);
            }
        },
    };
    return glyphs;
}

QImage Hieroglyphs(QSize size, double scale) {
    QImage image(size, QImage::Format_RGB32);
    FillPixels(image, QColor(214, 191, 148), [&](int x, int y) {
        return 26 * (Fractal(x, y, 55 * scale, 31) - 0.5) + 8 * (Hash(x, y, 32) - 0.5);
    });
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    Rng rng(0x6869657267ull);
    // The pen is kept at least one pixel wide so strokes don't vanish at small scales.
    const double cell = 22 * scale, width = std::max(1.0, 1.5 * scale);
    // One column more than fits, and the loop includes it, so the last partial column at the right
    // edge is filled.
    const int columns = static_cast<int>(size.width() / cell) + 1;
    for (int column = 0; column <= columns; ++column) {
        const double left = column * cell;
        painter.setPen(QPen(QColor(150, 118, 76, 120), width));
        painter.drawLine(QPointF(left, 0), QPointF(left, size.height()));
        for (double top = 0; top < size.height(); top += cell) {
            QPainterPath path;
            // Each cell gets one glyph picked by rng from the ten.
            Glyphs()[rng.Range(0, 9)](path);
            QTransform place;
            // The glyph fills 64% of the cell's width and 68% of its height, inset 18% from the
            // left and 16% from the top.
            place.translate(left + cell * 0.18, top + cell * 0.16);
            place.scale(cell * 0.64, cell * 0.68);
            const QPainterPath glyph = place.map(path);
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(QColor(246, 232, 200, 150), width, Qt::SolidLine, Qt::RoundCap));
            // A pale copy shifted 0.8 pixels down-right goes under the dark stroke, giving a
            // carved look. The shift doesn't grow with scale.
            painter.drawPath(glyph.translated(0.8, 0.8));
            painter.setPen(QPen(QColor(118, 86, 48, 170), width, Qt::SolidLine, Qt::RoundCap));
            painter.drawPath(glyph);
        }
    }
    return image;
}

void Cloud(QPainter& painter, QPointF at, double width, Rng& rng) {
    std::array<QRectF, 7> puffs;
    for (std::size_t i = 0; i < puffs.size(); ++i) {
        // Seven puffs sit at t = (i + 0.5) / 7. The sin(tπ) terms make the middle puffs larger and
        // higher: at t = 0.5 the radius is about 0.22 × width and the puff rises by 0.45 of that,
        // while the end puffs stay near 0.12 × width.
        const double t = (i + 0.5) / puffs.size();
        const double r = width * (0.12 + 0.1 * std::sin(t * M_PI)) * rng.Between(0.85, 1.15);
        const QPointF c(at.x() + (t - 0.5) * width, at.y() - r * 0.45 * std::sin(t * M_PI));
        puffs[i] = QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r);
    }
    painter.setPen(Qt::NoPen);
    // A pale blue shadow pass, shifted down by 4% of the width, is drawn under all puffs before
    // the white gradient puffs cover it.
    painter.setBrush(QColor(150, 180, 210, 90));
    for (const QRectF& puff : puffs) {
        painter.drawEllipse(puff.translated(0, width * 0.04));
    }
    for (const QRectF& puff : puffs) {
        QRadialGradient shade(puff.center() - QPointF(0, puff.height() * 0.2), puff.width() * 0.6);
        shade.setColorAt(0, QColor(255, 255, 255, 250));
        shade.setColorAt(1, QColor(232, 241, 250, 235));
        painter.setBrush(shade);
        painter.drawEllipse(puff);
    }
}

QImage Heavenly(QSize size, double scale) {
    QImage image(size, QImage::Format_RGB32);
    const QColor top(86, 160, 226), bottom(198, 228, 250);
    for (int y = 0; y < size.height(); ++y) {
        // t runs from 0 on the top row to just under 1 on the last row.
        const double t = static_cast<double>(y) / size.height();
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const double n = 6 * (ValueNoise(x, y, 80 * scale, 41) - 0.5);
            line[x] = qRgb(Clamp(top.red() + (bottom.red() - top.red()) * t + n),
                           Clamp(top.green() + (bottom.green() - top.green()) * t + n),
                           Clamp(top.blue() + (bottom.blue() - top.blue()) * t + n));
        }
    }
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // A sun glow in the upper right fades to full transparency at 40% of the width.
    QRadialGradient glow(QPointF(size.width() * 0.85, size.height() * 0.12), size.width() * 0.4);
    glow.setColorAt(0, QColor(255, 250, 225, 150));
    glow.setColorAt(1, QColor(255, 250, 225, 0));
    painter.fillRect(image.rect(), glow);
    Rng rng(0x77656C6B6Full);
    // Dividing by scale² keeps the count constant when size grows with scale: 160 × 120 / 5200 and
    // 320 × 240 / 20800 both give 3 clouds.
    const int clouds = static_cast<int>(size.width() * size.height() / (5200.0 * scale * scale));
    for (int i = 0; i < clouds; ++i) {
        // x may reach 20 pixels past either side, so clouds can be cut by the edges.
        Cloud(painter, QPointF(rng.Between(-20, size.width() + 20), rng.Between(0, size.height())),
              rng.Between(40, 95) * scale, rng);
    }
    return image;
}

QImage RecycledPaper(QSize size, double scale) {
    QImage image(size, QImage::Format_RGB32);
    FillPixels(image, QColor(212, 203, 182), [&](int x, int y) {
        return 18 * (Fractal(x, y, 35 * scale, 51) - 0.5) + 9 * (Hash(x, y, 52) - 0.5);
    });
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    Rng rng(0x7061706572ull);
    const std::array<QColor, 6> fibres = {QColor(150, 138, 115, 110), QColor(245, 240, 226, 150),
                                          QColor(170, 160, 140, 120), QColor(80, 110, 170, 120),
                                          QColor(180, 80, 70, 110),   QColor(120, 150, 95, 110)};
    // 160 × 120 × 0.006 gives 115 fibres.
    const int count = static_cast<int>(size.width() * size.height() * 0.006);
    for (int i = 0; i < count; ++i) {
        const int kind = rng.Range(0, 99);
        // Kind below 40 picks the first colour, below 80 the second and below 92 the third. Larger
        // values pick a coloured fibre by kind % 3, so 95 gives index 3 + 2 = 5.
        const QColor colour = fibres[kind < 40 ? 0 : kind < 80 ? 1 : kind < 92 ? 2 : 3 + kind % 3];
        painter.setPen(QPen(colour, rng.Between(0.5, 1.1), Qt::SolidLine, Qt::RoundCap));
        const QPointF start(rng.Between(0, size.width()), rng.Between(0, size.height()));
        const double angle = rng.Between(0, 2 * M_PI), length = rng.Between(3, 13) * scale;
        const QPointF end = start + QPointF(std::cos(angle), std::sin(angle)) * length;
        // The bend moves the midpoint by up to 3 pixels, regardless of scale.
        const QPointF bend = (start + end) / 2 + QPointF(rng.Between(-3, 3), rng.Between(-3, 3));
        QPainterPath fibre(start);
        fibre.quadTo(bend, end);
        painter.drawPath(fibre);
    }
    Speckle(painter, size, rng, 0.0025, 0.4, 1.0,
            {QColor(90, 84, 72, 170), QColor(60, 60, 60, 150), QColor(130, 120, 100, 160)});
    return image;
}

} // namespace

// Any pattern number not listed here, including out-of-range ones, falls to the recycled paper.
QImage PatternTexture(int pattern, QSize size, double scale) {
    switch (pattern) {
    case kGrauerGries:
        return GreyGrit(size, scale);
    case kGestanzt:
        return Punched(size, scale);
    case kHieroglyphen:
        return Hieroglyphs(size, scale);
    case kHimmlich:
        return Heavenly(size, scale);
    default:
        return RecycledPaper(size, scale);
    }
}

// In each pair the first colour is lighter than the second on every channel.
PatternTheme ThemeOf(int pattern) {
    switch (pattern) {
    case kGrauerGries:
        return {QColor(150, 149, 144), QColor(92, 91, 87)};
    case kGestanzt:
        return {QColor(124, 132, 143), QColor(70, 76, 86)};
    case kHieroglyphen:
        return {QColor(176, 146, 100), QColor(112, 84, 48)};
    case kHimmlich:
        return {QColor(132, 178, 222), QColor(50, 100, 160)};
    default:
        return {QColor(176, 165, 140), QColor(110, 100, 80)};
    }
}
