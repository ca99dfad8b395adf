#include "ui/app/Wertfeld.h"

#include <QLabel>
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
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (m_valueIsName)
            setAccessibleName(this->text());
    });
}

// A value shown without a label, such as a name heading a column, is named by itself; one with
// a label is named by the label, as Qt does for every field.
void CWertfeld::showEvent(QShowEvent* event) {
    QLineEdit::showEvent(event);
    if (!m_valueIsName && !accessibleName().isEmpty())
        return;
    const QList<QLabel*> labels = window()->findChildren<QLabel*>();
    m_valueIsName = std::none_of(labels.begin(), labels.end(),
                                 [this](const QLabel* label) { return label->buddy() == this; });
    if (m_valueIsName)
        setAccessibleName(text());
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
