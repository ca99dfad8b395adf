/*
 * Shows a frameless picture centred on the primary screen until a single-shot timer fires or an
 * application-wide event filter sees the first key or mouse press. Hide() is the shared exit: it
 * removes the filter, stops the timer and hides the window.
 */
#include "ui/app/SplashWnd.h"

#include <QApplication>
#include <QPainter>
#include <QScreen>

CSplashWnd::CSplashWnd(const QPixmap& picture)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint), m_picture(picture) {
    // Closing only hides the window; its owner destroys it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    // Sized in device-independent pixels, so an 800x600 pixmap with ratio 2 gives a 400x300
    // window.
    setFixedSize(m_picture.deviceIndependentSize().toSize());
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &CSplashWnd::Hide);
    m_timer.start(kShowMs);
    qApp->installEventFilter(this);
}

CSplashWnd::~CSplashWnd() {
    qApp->removeEventFilter(this);
}

void CSplashWnd::Hide() {
    if (!isVisible())
        return;
    qApp->removeEventFilter(this);
    m_timer.stop();
    hide();
}

void CSplashWnd::paintEvent(QPaintEvent*) {
    QPainter(this).drawPixmap(0, 0, m_picture);
}

bool CSplashWnd::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::NonClientAreaMouseButtonPress:
        if (!isVisible())
            return false;
        Hide();
        // Returning true swallows the press, so it never reaches the window underneath.
        return true;
    default:
        return false;
    }
}
