#pragma once

#include <QFont>
#include <QSizeF>
#include <QString>

// Where a label is drawn: the box inside the card, the font it starts from, the smallest size it
// may shrink to and whether it may take two lines.
struct LabelBox {
    QSizeF size;
    QFont font;
    double minPixels;
    bool twoLines;
};

// A name squeezed tighter than this reads as a smudge on the board.
inline constexpr double kTightestLabelLetters = -0.3;

// A field's label in the game's language (kGerman or kEnglish), as chosen by hand for the board
// of the box: two lines on the large board, one on the small. '\n' breaks the line.
QString FieldLabel(int index, int languageBase, const LabelBox& box);

// Whether the label is drawn at least at the box's smallest size, its letters no tighter than
// kTightestLabelLetters, without spilling over.
bool LabelFits(const QString& label, const LabelBox& box);
