#pragma once

#include <QImage>
#include <QSize>

inline constexpr int kFieldPictureCount = 20;
inline constexpr QSize kFieldPictureSize(160, 120);

// The dialog picture FeldNN.bmp for NN = number (1..20).
QImage DrawFieldPicture(int number);
