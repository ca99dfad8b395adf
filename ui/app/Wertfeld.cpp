#include "ui/app/Wertfeld.h"

#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>

namespace {

// QLineEdit keeps two pixels free on either side of its text.
constexpr int kTextMargin = 2;

} // namespace

CWertfeld::CWertfeld(const QString& text, Qt::Alignment alignment, QWidget* parent)
    : QLineEdit(text, parent) {
    setReadOnly(true);
    setAlignment(alignment);
}

void CWertfeld::SetWidest(const QStringList& values) {
    m_widest = values;
    updateGeometry();
}

QSize CWertfeld::sizeHint() const {
    int widest = fontMetrics().horizontalAdvance(text());
    for (const QString& value : m_widest)
        widest = std::max(widest, fontMetrics().horizontalAdvance(value));
    const QMargins margins = textMargins();
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QSize contents(widest + 2 * kTextMargin + margins.left() + margins.right(),
                         QLineEdit::sizeHint().height());
    const QSize framed = style()->sizeFromContents(QStyle::CT_LineEdit, &option, contents, this);
    return {framed.width(), QLineEdit::sizeHint().height()};
}

QSize CWertfeld::minimumSizeHint() const {
    return {sizeHint().width(), QLineEdit::minimumSizeHint().height()};
}
