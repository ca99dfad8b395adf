/*
 * Lets screen readers read the board, which is drawn rather than built from widgets. An installed
 * factory gives each CKontorixView a CBoardAccessible pane. The pane's children are first kParts
 * drawn parts (fields, dice, panel rows) and then the view's real child widgets, shifted by
 * kParts. Each part is a CBoardPart created the first time its index is asked for and registered
 * with QAccessible; the pane keeps the ids and deletes them with itself. Parts ask the view for
 * names, descriptions and rectangles on every call, so they follow the game without being told.
 */
#include "ui/board/BoardAccessible.h"

#include "core/KontorixDoc.h"
#include "core/texts/Zugang.h"
#include "ui/app/Text.h"
#include "ui/board/KontorixView.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>
#include <vector>

namespace {

// Child index i below kFieldCount is field i. kFieldCount is the dice, and kFieldCount + 1 + p is
// player p's panel row.
constexpr int kDiceChild = kFieldCount;
constexpr int kFirstPanelChild = kDiceChild + 1;
constexpr int kParts = kFirstPanelChild + kPlayerCount;

// A field, the dice or a panel row: drawn by the view, so no widget of its own.
class CBoardPart : public QAccessibleInterface {
public:
    // m_view is a QPointer, so a part that outlives its view reports itself invalid and returns
    // empty values.
    CBoardPart(CKontorixView* view, int index) : m_view(view), m_index(index) {}

    bool isValid() const override { return m_view; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_view ? m_view->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return m_view ? QAccessible::queryAccessibleInterface(m_view.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        if (!m_view)
            return {};
        if (IsField()) {
            if (t == QAccessible::Name)
                return m_view->FieldName(m_index);
            if (t == QAccessible::Description)
                return m_view->FieldDescription(m_index);
            return {};
        }
        if (t != QAccessible::Name)
            return {};
        // Non-field parts have a name only: the dice readout, or the panel row of player index
        // minus kFirstPanelChild.
        return m_index == kDiceChild ? m_view->DiceText()
                                     : m_view->PanelText(m_index - kFirstPanelChild);
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        if (!m_view)
            return {};
        // Logical board units go through ToWidget, which rounds outwards by a pixel, and then to
        // screen coordinates, as QAccessible expects.
        const QRect logical = IsField() ? m_view->FieldArea(m_index)
                              : m_index == kDiceChild
                                  ? m_view->DiceArea()
                                  : m_view->PanelRow(m_index - kFirstPanelChild);
        const QRect local = m_view->ToWidget(logical);
        return QRect(m_view->mapToGlobal(local.topLeft()), local.size());
    }
    QAccessible::Role role() const override {
        return IsField() ? QAccessible::ListItem : QAccessible::StaticText;
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        // Only fields can take focus. A field counts as focused when the view has keyboard focus
        // and its focus field is this index.
        s.invisible = !m_view || !m_view->isVisible();
        if (IsField() && m_view) {
            s.focusable = true;
            s.focused = m_view->hasFocus() && m_view->FocusField() == m_index;
        }
        s.readOnly = true;
        return s;
    }

private:
    bool IsField() const { return m_index < kFieldCount; }

    QPointer<CKontorixView> m_view;
    int m_index;
};

class CBoardAccessible : public QAccessibleWidget {
public:
    explicit CBoardAccessible(CKontorixView* view)
        : QAccessibleWidget(view, QAccessible::Pane), m_view(view) {}
    ~CBoardAccessible() override {
        // An id of 0 marks a part never asked for, so only registered ones are deleted.
        for (const QAccessible::Id id : m_parts)
            if (id)
                QAccessible::deleteAccessibleInterface(id);
    }

    QString text(QAccessible::Text t) const override {
        const CKontorixDoc& doc = m_view->Doc();
        if (t == QAccessible::Name)
            return Text(doc.LoadText(kOffsetBoardName));
        if (t == QAccessible::Description)
            return Text(doc.LoadText(kOffsetBoardKeys));
        return QAccessibleWidget::text(t);
    }
    int childCount() const override { return kParts + QAccessibleWidget::childCount(); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0)
            return nullptr;
        if (index >= kParts)
            return QAccessibleWidget::child(index - kParts);
        // The ids are filled on first request; the vector is mutable because child() is const.
        if (m_parts.empty())
            m_parts.assign(kParts, 0);
        if (!m_parts[index])
            m_parts[index] =
                QAccessible::registerAccessibleInterface(new CBoardPart(m_view, index));
        return QAccessible::accessibleInterface(m_parts[index]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (size_t i = 0; i < m_parts.size(); ++i)
            if (m_parts[i] && QAccessible::accessibleInterface(m_parts[i]) == child)
                return static_cast<int>(i);
        const int widget = QAccessibleWidget::indexOfChild(child);
        // Widget indices are shifted past the parts; a widget that is not a child stays -1.
        return widget < 0 ? -1 : widget + kParts;
    }
    QAccessibleInterface* focusChild() const override {
        return m_view->hasFocus() ? child(BoardAccessibleChild(m_view->FocusField())) : nullptr;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // Real child widgets such as the roll button win over the drawn parts. Parts are then
        // tried in index order, creating each on the way. Both x and y are screen coordinates, as
        // rect() returns.
        const QPoint local = m_view->mapFromGlobal(QPoint(x, y));
        if (QWidget* w = m_view->childAt(local))
            return QAccessible::queryAccessibleInterface(w);
        for (int i = 0; i < kParts; ++i)
            if (child(i)->rect().contains(x, y))
                return child(i);
        return nullptr;
    }

private:
    CKontorixView* m_view;
    mutable std::vector<QAccessible::Id> m_parts;
};

QAccessibleInterface* BoardFactory(const QString& key, QObject* object) {
    // The key is the class name. qobject_cast checks that the object really is a view.
    if (key == QLatin1String("CKontorixView"))
        if (auto* view = qobject_cast<CKontorixView*>(object))
            return new CBoardAccessible(view);
    return nullptr;
}

} // namespace

void InstallBoardAccessibility() {
    // A static local is initialised once, so the factory is installed once however many views call
    // this.
    static const bool installed = [] {
        QAccessible::installFactory(BoardFactory);
        return true;
    }();
    Q_UNUSED(installed);
}
