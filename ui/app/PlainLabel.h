#pragma once

#include <QLabel>

// A label that shows its text exactly as it is. Names, shop names and texts from files are the
// players' own, and Qt would take a text that looks like markup for markup: a heading, a
// picture loaded from anywhere.
inline QLabel* PlainLabel(const QString& text = {}) {
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    return label;
}
