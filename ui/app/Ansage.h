#pragma once

#include <QLabel>
#include <QStringList>

// The line in the status bar that says what just happened in the game, for the eye and for a
// screen reader. Qt 6.4 has no announcement event; Orca speaks an object of the notification
// role when it reports being shown, so the label is a notification and reports so at every new
// text. Lines that come within one pass of the event loop (a roll, the move, the purchase) are
// said together, so that the later ones do not cut off the first.
class CAnsage : public QLabel {
    Q_OBJECT
public:
    explicit CAnsage(QWidget* parent = nullptr);

    void Announce(const QString& line);
    // The whole text last said; the label shows it cut to its width.
    const QString& Said() const { return m_said; }

signals:
    void Spoken(const QString& text);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Say();
    void ShowCut();

    QString m_said;
    QStringList m_pending;
};
