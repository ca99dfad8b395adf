/*
 * Declares the scenery pieces the dialog pictures are assembled from, each painting with the given
 * QPainter inside an area or around a point. The functions share no state: everything drawn, such
 * as colours, sizes, a centre or a count, comes from the arguments.
 */
#pragma once

#include <QColor>
#include <QRectF>
#include <QString>
#include <array>

class QPainter;

// Pieces of scenery the dialog pictures are built from.

void DrawSky(QPainter& painter, const QRectF& area, const QColor& top, const QColor& bottom);
void DrawSmallCloud(QPainter& painter, QPointF centre, double width);
void DrawPavement(QPainter& painter, const QRectF& area);
void DrawAwning(QPainter& painter, const QRectF& area, const QColor& colour);
// The array type fixes the goods shown in a window at exactly three strings.
void DrawShopWindow(QPainter& painter, const QRectF& area, const QColor& frame,
                    const std::array<QString, 3>& goods);
void DrawDoor(QPainter& painter, const QRectF& area, const QColor& colour);
void DrawFelt(QPainter& painter, const QRectF& area);
void DrawChips(QPainter& painter, QPointF base, const QColor& colour, int count);
// Rays from a centre, alternating two colours.
void DrawBurst(QPainter& painter, const QRectF& area, QPointF centre, const QColor& a,
               const QColor& b, int rays);
