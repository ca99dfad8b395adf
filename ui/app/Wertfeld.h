#pragma once

#include <QLineEdit>
#include <QStringList>

// A read-only field that shows a value of the game (an amount, points, a name): exactly as wide
// as the widest value it shows, so a dialog neither cuts a value off nor grows for nothing.
class CWertfeld : public QLineEdit {
public:
    explicit CWertfeld(const QString& text = {}, Qt::Alignment alignment = Qt::AlignLeft,
                       QWidget* parent = nullptr);

    // Values the field shows later, besides the one it shows now.
    void SetWidest(const QStringList& values);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QStringList m_widest;
    bool m_valueIsName = false;
};
