/*
 * Turns 8-bit sRGB colours into perceived values. Each channel is decoded to linear light,
 * optionally passed through a colour-deficiency matrix and converted to CIELAB under D65 by
 * SeenAs, and DeltaE2000 compares two such results. RelativeLuminance, ContrastRatio and Readable
 * reuse the same linear channels. Readable mixes a colour towards white or black until
 * ContrastRatio meets a target. Nothing here keeps state between calls.
 */
#include "core/ColourVision.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

using CMatrix = std::array<std::array<double, 3>, 3>;

// Machado, Oliveira and Fernandes (2009), severity 1.0.
constexpr CMatrix kProtanopia{{{0.152286, 1.052583, -0.204868},
                               {0.114503, 0.786281, 0.099216},
                               {-0.003882, -0.048116, 1.051998}}};
constexpr CMatrix kDeuteranopia{{{0.367322, 0.860646, -0.227968},
                                 {0.280085, 0.672501, 0.047413},
                                 {-0.011820, 0.042940, 0.968881}}};
constexpr CMatrix kTritanopia{{{1.255528, -0.076749, -0.178779},
                               {-0.078411, 0.930809, 0.147602},
                               {0.004733, 0.691367, 0.303900}}};

// Clamps to 0..255 and applies the sRGB decoding curve. For example, 10 gives 10/255 ≈ 0.0392,
// which is below 0.04045, so the result is 0.0392 / 12.92 ≈ 0.00304; 255 gives exactly 1.
double Linear(int channel) {
    const double c = std::clamp(channel, 0, 255) / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

std::array<double, 3> LinearRgb(CFarbe colour) {
    return {Linear(colour.r), Linear(colour.g), Linear(colour.b)};
}

// Clamps each component to 0..1 because the matrices can leave that range: kProtanopia turns pure
// blue's first component into -0.204868, which becomes 0.
std::array<double, 3> Apply(const CMatrix& m, const std::array<double, 3>& v) {
    std::array<double, 3> out{};
    for (int i = 0; i < 3; ++i)
        out[i] = std::clamp(m[i][0] * v[0] + m[i][1] * v[1] + m[i][2] * v[2], 0.0, 1.0);
    return out;
}

// Converts linear RGB to XYZ, dividing X and Z by the white point so that white gives about 1 in
// each, then applies the CIELAB curve: a cube root above 216/24389 and a straight line below it.
// White lands at L 100, with a and b near 0.
CLab LabOfLinear(const std::array<double, 3>& rgb) {
    const auto [r, g, b] = rgb;
    const double x = (0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / 0.95047;
    const double y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b;
    const double z = (0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / 1.08883;
    const auto f = [](double t) {
        return t > 216.0 / 24389.0 ? std::cbrt(t) : (24389.0 / 27.0 * t + 16.0) / 116.0;
    };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

double Radians(double degrees) {
    return degrees * std::numbers::pi / 180.0;
}

double Hue(double b, double a) {
    if (a == 0 && b == 0)
        return 0;
    const double h = std::atan2(b, a) * 180.0 / std::numbers::pi;
    return h < 0 ? h + 360 : h;
}

} // namespace

const char* VisionName(EVision vision) {
    switch (vision) {
    case EVision::Normal:
        return "normal";
    case EVision::Protanopia:
        return "protanopia";
    case EVision::Deuteranopia:
        return "deuteranopia";
    case EVision::Tritanopia:
        return "tritanopia";
    }
    return "";
}

// A value outside the enum falls through to the unfiltered path, the same as Normal.
CLab SeenAs(CFarbe colour, EVision vision) {
    const std::array<double, 3> rgb = LinearRgb(colour);
    switch (vision) {
    case EVision::Protanopia:
        return LabOfLinear(Apply(kProtanopia, rgb));
    case EVision::Deuteranopia:
        return LabOfLinear(Apply(kDeuteranopia, rgb));
    case EVision::Tritanopia:
        return LabOfLinear(Apply(kTritanopia, rgb));
    case EVision::Normal:
        break;
    }
    return LabOfLinear(rgb);
}

// Sharma, Wu and Dalal (2005), with kL = kC = kH = 1.
double DeltaE2000(const CLab& x, const CLab& y) {
    const double c1 = std::hypot(x.a, x.b);
    const double c2 = std::hypot(y.a, y.b);
    const double cMean7 = std::pow((c1 + c2) / 2, 7);
    // At a mean chroma of 25 the root is sqrt(0.5), so g ≈ 0.146. As the pair nears grey, g
    // approaches 0.5 and stretches their a* further.
    const double g = 0.5 * (1 - std::sqrt(cMean7 / (cMean7 + std::pow(25.0, 7))));
    const double a1 = (1 + g) * x.a;
    const double a2 = (1 + g) * y.a;
    const double c1p = std::hypot(a1, x.b);
    const double c2p = std::hypot(a2, y.b);
    const double h1p = Hue(x.b, a1);
    const double h2p = Hue(y.b, a2);
    // When either chroma is zero the hue is undefined, so the hue difference becomes 0 and the
    // mean hue stays the plain sum.
    const bool grey = c1p * c2p == 0;

    double dh = grey ? 0 : h2p - h1p;
    // Takes the short way round the circle: 350 to 10 gives -340, plus 360, so 20.
    if (dh > 180)
        dh -= 360;
    else if (dh < -180)
        dh += 360;
    const double dL = y.l - x.l;
    const double dC = c2p - c1p;
    const double dH = 2 * std::sqrt(c1p * c2p) * std::sin(Radians(dh / 2));

    const double lMean = (x.l + y.l) / 2;
    const double cMeanP = (c1p + c2p) / 2;
    double hMean = h1p + h2p;
    // Averages across the 0/360 seam: 350 and 10 differ by 340 and sum to 360, which is not below
    // 360, so the mean is (360 - 360) / 2 = 0.
    if (!grey)
        hMean = std::abs(h1p - h2p) <= 180 ? hMean / 2
                : hMean < 360              ? (hMean + 360) / 2
                                           : (hMean - 360) / 2;
    const double t = 1 - 0.17 * std::cos(Radians(hMean - 30)) +
                     0.24 * std::cos(Radians(2 * hMean)) + 0.32 * std::cos(Radians(3 * hMean + 6)) -
                     0.20 * std::cos(Radians(4 * hMean - 63));
    const double theta = 30 * std::exp(-std::pow((hMean - 275) / 25, 2));
    const double cMeanP7 = std::pow(cMeanP, 7);
    const double rC = 2 * std::sqrt(cMeanP7 / (cMeanP7 + std::pow(25.0, 7)));
    const double sL = 1 + 0.015 * std::pow(lMean - 50, 2) / std::sqrt(20 + std::pow(lMean - 50, 2));
    const double sC = 1 + 0.045 * cMeanP;
    const double sH = 1 + 0.015 * cMeanP * t;
    const double rT = -std::sin(Radians(2 * theta)) * rC;
    return std::sqrt(std::pow(dL / sL, 2) + std::pow(dC / sC, 2) + std::pow(dH / sH, 2) +
                     rT * (dC / sC) * (dH / sH));
}

double RelativeLuminance(CFarbe colour) {
    const auto [r, g, b] = LinearRgb(colour);
    return 0.2126 * r + 0.7152 * g + 0.0722 * b;
}

// White on black gives (1 + 0.05) / (0 + 0.05) = 21; the order of the arguments does not matter.
double ContrastRatio(CFarbe x, CFarbe y) {
    const double a = RelativeLuminance(x);
    const double b = RelativeLuminance(y);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// Searches first the end that contrasts more with the background, and searches an end only when
// that end reaches the target on its own. The first percent that suffices wins, with percent 0
// being the colour unchanged. A target that no end reaches, which is any above 21, returns the
// colour as it is.
CFarbe Readable(CFarbe colour, CFarbe background, double contrast) {
    const auto mix = [&](CFarbe towards, int percent) {
        const auto channel = [&](int from, int to) {
            // For example, 100 towards 255 at 10% is 100 + (155 * 10 + 50) / 100 = 116.
            return from + ((to - from) * percent + 50) / 100;
        };
        return CFarbe{channel(colour.r, towards.r), channel(colour.g, towards.g),
                      channel(colour.b, towards.b)};
    };
    std::array<CFarbe, 2> ends{CFarbe{255, 255, 255}, CFarbe{0, 0, 0}};
    if (ContrastRatio(ends[1], background) > ContrastRatio(ends[0], background))
        std::swap(ends[0], ends[1]);
    for (const CFarbe towards : ends)
        if (ContrastRatio(towards, background) >= contrast)
            for (int percent = 0; percent <= 100; ++percent)
                if (const CFarbe mixed = mix(towards, percent);
                    ContrastRatio(mixed, background) >= contrast)
                    return mixed;
    return colour;
}
