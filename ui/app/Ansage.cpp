/*
 * Collects announcement lines and shows them in a status-bar label. Lines announced before control
 * returns to the event loop are joined by one zero-delay call. That call shows the result elided
 * to the label's width with the full text as tool tip, signals a name change and a show to
 * accessibility clients, and emits Spoken. The accessibility wrapper makes the label's name the
 * whole text, not the elided one.
 */
#include "ui/app/Ansage.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QTimer>

namespace {

class CAnsageAccessible : public QAccessibleWidget {
public:
    explicit CAnsageAccessible(CAnsage* label)
        : QAccessibleWidget(label, QAccessible::Notification), m_label(label) {}

    // Until something has been said, the name falls back to the widget's own.
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && !m_label->Said().isEmpty())
            return m_label->Said();
        return QAccessibleWidget::text(t);
    }

private:
    CAnsage* m_label;
};

QAccessibleInterface* AnsageFactory(const QString& key, QObject* object) {
    if (key == QLatin1String("CAnsage"))
        if (auto* label = qobject_cast<CAnsage*>(object))
            return new CAnsageAccessible(label);
    return nullptr;
}

} // namespace

CAnsage::CAnsage(QWidget* parent) : QLabel(parent) {
    // The static is initialised only on the first construction, so the factory is installed once
    // however many labels exist.
    static const bool installed = [] {
        QAccessible::installFactory(AnsageFactory);
        return true;
    }();
    Q_UNUSED(installed);
    setObjectName(QStringLiteral("announcements"));
    setTextFormat(Qt::PlainText);
    // A long line is cut rather than widening the window.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

void CAnsage::Announce(const QString& line) {
    if (line.isEmpty())
        return;
    // Only the first line of a batch schedules Say, so later lines join it instead of queuing a
    // second call.
    if (m_pending.isEmpty())
        QTimer::singleShot(0, this, &CAnsage::Say);
    m_pending << line;
}

void CAnsage::Say() {
    if (m_pending.isEmpty())
        return;
    m_said = m_pending.join(QLatin1Char(' '));
    m_pending.clear();
    ShowCut();
    setToolTip(m_said);
    if (QAccessible::isActive()) {
        QAccessibleEvent renamed(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&renamed);
        QAccessibleEvent shown(this, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    }
    emit Spoken(m_said);
}

void CAnsage::ShowCut() {
    // Clamped to 0 so a collapsed contents rectangle gives no negative width.
    setText(fontMetrics().elidedText(m_said, Qt::ElideRight, std::max(0, contentsRect().width())));
}

void CAnsage::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    ShowCut();
}
