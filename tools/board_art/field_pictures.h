#pragma once

#include <QImage>
#include <QSize>

inline constexpr int kFieldPictureCount = 20;
inline constexpr QSize kFieldPictureSize(160, 120);

// The dialog picture FeldNN.bmp for NN = number (1..20), at the pixel ratio's pixels per unit.
QImage DrawFieldPicture(int number, int pixelRatio = 1);
