#pragma once

#include "geometry.h"

#include <QImage>
#include <QStringList>

// The board picture of one pattern (1..5) for one layout, at the layout's picture size, with the
// names of the game's language (kGerman or kEnglish).
QImage DrawBoard(const BoardLayout& layout, int pattern, int languageBase);

// The field labels and chain names of the language that the board cannot show whole at the
// smallest size it allows.
QStringList BoardTextsThatDoNotFit(const BoardLayout& layout, int languageBase);

// The field labels of the language that the board shows on more than one field.
QStringList AmbiguousLabels(const BoardLayout& layout, int languageBase);
