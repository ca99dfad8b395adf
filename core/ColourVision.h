#pragma once

#include "core/Farben.h"

#include <array>

// How colours look to the eye: simulated colour vision deficiencies, the perceived difference
// of two colours and the contrast of text on a background.

enum class EVision { Normal, Protanopia, Deuteranopia, Tritanopia };
inline constexpr std::array<EVision, 4> kVisions{EVision::Normal, EVision::Protanopia,
                                                 EVision::Deuteranopia, EVision::Tritanopia};
const char* VisionName(EVision vision);

struct CLab {
    double l = 0;
    double a = 0;
    double b = 0;
};

// The colour as the vision sees it (Machado, Oliveira and Fernandes 2009 at full severity, on
// linear RGB), in CIELAB under D65.
CLab SeenAs(CFarbe colour, EVision vision);
// The CIEDE2000 difference: about 1 is just noticeable, above 10 clearly different colours.
double DeltaE2000(const CLab& x, const CLab& y);

// WCAG 2 relative luminance (0 black .. 1 white) and contrast ratio (1 .. 21).
double RelativeLuminance(CFarbe colour);
double ContrastRatio(CFarbe x, CFarbe y);

// The colour mixed with white (or black, when white cannot get there) just far enough to reach
// the contrast on the background; the colour itself when it already does.
CFarbe Readable(CFarbe colour, CFarbe background, double contrast);
