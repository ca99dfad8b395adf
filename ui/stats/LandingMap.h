#pragma once

#include "core/Katalog.h"

#include <QImage>
#include <QWidget>
#include <array>

class CKontorixDoc;

// The board picture with each field tinted by how often a piece stopped there: clear for never,
// deep red for the most visited field, and the count written on it. A field's tool tip names it
// with its count.
class CLandingMap : public QWidget {
public:
    CLandingMap(const CKontorixDoc& doc, QImage board, bool largeLayout,
                const std::array<int, kFieldCount>& landings, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return width; }

    // The field under a point of the widget, or -1.
    int FieldAt(QPoint point) const;
    // Where the field is drawn in the widget.
    QRectF FieldRect(int field) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    // The board's square in the widget and its scale from the layout's pixels.
    QRectF BoardArea() const;
    double Scale() const;

    const CKontorixDoc& m_doc;
    QImage m_board;
    bool m_large;
    std::array<int, kFieldCount> m_landings;
    int m_most = 0;
};
