#pragma once

#include "geometry.h"

#include <QImage>

// The board picture of one pattern (1..5) for one layout, at the layout's picture size.
QImage DrawBoard(const BoardLayout& layout, int pattern);
