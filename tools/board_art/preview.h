#pragma once

#include <QDir>

// Developer views of the pictures: the boards in a mock-up of the game window with some owned
// fields (German, and one pattern in English), the same with the field and strip rectangles
// outlined, and a contact sheet.
bool WritePreviews(const QDir& folder);
