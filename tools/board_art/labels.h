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

// A field's label in the game's language (kGerman or kEnglish). The German board keeps its
// hand-shortened names; other languages fit the game's field name into the box, leaving out
// words from the end only where the whole name cannot fit. '\n' breaks the line.
QString FieldLabel(int index, int languageBase, const LabelBox& box);

// Whether the label is drawn at least at the box's smallest size without spilling over.
bool LabelFits(const QString& label, const LabelBox& box);
