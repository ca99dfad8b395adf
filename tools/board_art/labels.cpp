#include "labels.h"

#include "catalogue.h"
#include "core/Texte.h"
#include "core/texts/Brett.h"
#include "style.h"

#include <QFontMetricsF>
#include <QStringList>
#include <algorithm>
#include <tuple>
#include <vector>

namespace {

// The places a line may break: between words, and after a hyphen inside one.
QStringList Pieces(const QString& name) {
    QStringList pieces;
    for (const QString& word : name.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        qsizetype from = 0;
        for (qsizetype hyphen = word.indexOf(QLatin1Char('-'));
             hyphen > 0 && hyphen + 1 < word.size();
             hyphen = word.indexOf(QLatin1Char('-'), hyphen + 1)) {
            pieces.push_back(word.mid(from, hyphen + 1 - from));
            from = hyphen + 1;
        }
        pieces.push_back(word.mid(from) + QLatin1Char(' '));
    }
    if (!pieces.isEmpty()) {
        pieces.back().chop(1);
    }
    return pieces;
}

QString Join(const QStringList& pieces, qsizetype from, qsizetype to) {
    QString line;
    for (qsizetype i = from; i < to; ++i) {
        line += pieces[i];
    }
    return line.trimmed();
}

bool IsJoiningWord(const QString& word) {
    static const QStringList words = {
        QStringLiteral("a"),  QStringLiteral("and"), QStringLiteral("of"),  QStringLiteral("the"),
        QStringLiteral("to"), QStringLiteral("'n'"), QStringLiteral("und"), QStringLiteral("der")};
    return words.contains(word, Qt::CaseInsensitive);
}

// Widest line of the label in the font.
double Width(const QString& label, const QFont& font) {
    const QFontMetricsF metrics(font);
    double widest = 0;
    for (const QString& line : label.split(QLatin1Char('\n'))) {
        widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    return widest;
}

QString FittedName(QString name, const LabelBox& box) {
    // On one line a leading article only takes the room of the word that tells the shops apart.
    if (!box.twoLines && name.startsWith(QLatin1String("The "))) {
        name = name.mid(4);
    }
    const QStringList pieces = Pieces(name);
    // Two lines keep as many words as fit, drawn as large and unsqueezed as can be, on as few
    // lines as will do. One line is too small for the tightest letters to read: there the size
    // comes first, then letters not squeezed to the last, and only then the number of words.
    constexpr double kTightest = -0.5;
    using Rank = std::tuple<int, int, double, int, double>;
    QString best;
    Rank bestRank;
    for (qsizetype count = 1; count <= pieces.size(); ++count) {
        // Words are left out whole; a shortened name does not end in a joining word and is no
        // word of three letters, which would say nothing.
        const QString kept = Join(pieces, 0, count);
        if (count < pieces.size() &&
            (!pieces[count - 1].endsWith(QLatin1Char(' ')) ||
             IsJoiningWord(pieces[count - 1].trimmed()) || kept.size() < 4)) {
            continue;
        }
        QStringList labels = {kept};
        for (qsizetype split = 1; box.twoLines && split < count; ++split) {
            labels.push_back(Join(pieces, 0, split) + QLatin1Char('\n') +
                             Join(pieces, split, count));
        }
        for (const QString& label : labels) {
            const auto font =
                FitFont(label.split(QLatin1Char('\n')), box.size, box.font, box.minPixels);
            if (!font) {
                continue;
            }
            const int words = static_cast<int>(count), lines = -label.count(QLatin1Char('\n'));
            const Rank rank = box.twoLines
                                  ? Rank(words, font->pixelSize(), font->letterSpacing(), lines,
                                         -Width(label, box.font))
                                  : Rank(font->pixelSize(), font->letterSpacing() > kTightest,
                                         words, font->letterSpacing(), 0);
            if (best.isEmpty() || rank > bestRank) {
                best = label;
                bestRank = rank;
            }
        }
    }
    if (!best.isEmpty()) {
        return best;
    }
    // A first word too long on its own keeps its part before the first hyphen.
    QString first = pieces.value(0).trimmed();
    if (first.endsWith(QLatin1Char('-'))) {
        first.chop(1);
    }
    return first;
}

} // namespace

QString FieldLabel(int index, int languageBase, const LabelBox& box) {
    const BoardField& field = BoardFieldAt(index);
    if (languageBase == kGerman) {
        return QString::fromUtf8(box.twoLines ? field.label : field.shortLabel);
    }
    const QString name = QString::fromStdString(LoadText(languageBase, FieldNameOffset(index)));
    // The start corner shouts its name in every language.
    return FittedName(field.kind == kStartField ? name.toUpper() : name, box);
}

bool LabelFits(const QString& label, const LabelBox& box) {
    return FitFont(label.split(QLatin1Char('\n')), box.size, box.font, box.minPixels).has_value();
}
