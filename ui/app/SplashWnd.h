#pragma once

#include <QPixmap>
#include <QTimer>
#include <QWidget>

// The start picture: shown while the program loads, gone after 750 ms or at the first key or
// mouse press, which it swallows.
class CSplashWnd : public QWidget {
public:
    static constexpr int kShowMs = 750;

    explicit CSplashWnd(const QPixmap& picture);
    ~CSplashWnd() override;

    void Hide();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPixmap m_picture;
    QTimer m_timer;
};
