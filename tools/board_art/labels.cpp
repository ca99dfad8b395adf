/*
 * Picks a field's hand-chosen label and checks whether it fits its box. FieldLabel takes the
 * German labels only for kGerman and the English ones for any other base, and it uses the large
 * variant when box.twoLines is set. LabelFits splits the label at '\n' and asks FitFont for a
 * size.
 */
#include "labels.h"

#include "catalogue.h"
#include "core/Texte.h"
#include "style.h"

#include <QStringList>

QString FieldLabel(int index, int languageBase, const LabelBox& box) {
    const BoardField& field = BoardFieldAt(index);
    const FieldLabels& labels = languageBase == kGerman ? field.german : field.english;
    return QString::fromUtf8(box.twoLines ? labels.large : labels.small);
}

bool LabelFits(const QString& label, const LabelBox& box) {
    return FitFont(label.split(QLatin1Char('\n')), box.size, box.font, box.minPixels,
                   kTightestLabelLetters)
        .has_value();
}
