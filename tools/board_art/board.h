#pragma once

#include "core/Farben.h"
#include "geometry.h"

#include <QImage>
#include <QStringList>

// The board picture of one pattern (1..5) for one layout, at the layout's picture size times the
// pixel ratio, with the names of the game's language (kGerman or kEnglish) and the chains in the
// palette's colours.
QImage DrawBoard(const BoardLayout& layout, int pattern, int languageBase,
                 EPalette palette = EPalette::Game, int pixelRatio = 1);

// The field labels and chain names of the language that the board cannot show whole at the
// smallest size it allows.
QStringList BoardTextsThatDoNotFit(const BoardLayout& layout, int languageBase);

// The field labels of the language that the board shows on more than one field.
QStringList AmbiguousLabels(const BoardLayout& layout, int languageBase);
