/*
 * Fits a window and a typical desktop frame into its screen's free area. When the window has no
 * screen, it is left at its size and shown plainly.
 */
#include "ui/app/Fensterplatz.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>

QSize SizeOnScreen(QSize wanted, const QScreen* screen) {
    if (!screen)
        return wanted;
    // With a free area of 1024x738, at most 1016x702 is left, so a wanted 1024x768 becomes
    // 1016x702 while 800x600 stays.
    return wanted.boundedTo(screen->availableGeometry().size() - kWindowFrame);
}

void ShowOnScreen(QWidget& window) {
    const QScreen* screen = window.screen();
    if (!screen) {
        window.show();
        return;
    }
    const QRect available = screen->availableGeometry();
    const QSize framed = window.size() + kWindowFrame;
    window.move(
        std::max(available.left(), available.left() + (available.width() - framed.width()) / 2),
        std::max(available.top(), available.top() + (available.height() - framed.height()) / 2));
    if (framed.width() > available.width() || framed.height() > available.height())
        window.showMaximized();
    else
        window.show();
}
