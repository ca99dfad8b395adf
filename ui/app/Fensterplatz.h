#pragma once

#include <QSize>

class QScreen;
class QWidget;

// Where a window opens: always whole on the screen, its frame included. The frame's size is
// known only once the desktop has drawn it, so a typical one is allowed for.

// What a desktop adds around a window: its borders and title bar.
inline constexpr QSize kWindowFrame(8, 36);

// The largest size up to `wanted` at which the window with its frame fits the screen's free area.
QSize SizeOnScreen(QSize wanted, const QScreen* screen);

// Shows the window centred on its screen at its size, or maximised, filling the screen's free
// area, when it would not fit whole.
void ShowOnScreen(QWidget& window);
