/*
 * Draws the board picture scaled into the largest centred square of the widget, tints each field
 * by its landing count against the highest count, and writes the count on it. FieldRect maps a
 * field's layout position through BoardArea and Scale into widget coordinates. Painting, FieldAt
 * and the tool tip all use it, so they line up at any widget size.
 */
#include "ui/stats/LandingMap.h"

#include "core/KontorixDoc.h"
#include "core/Layout.h"
#include "core/Texte.h"
#include "core/texts/Statistik.h"
#include "ui/app/Text.h"

#include <QHelpEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>
#include <algorithm>

namespace {

// The fields' square in the layout's pixels, from the picture's corner.
int BoardSide(bool large) {
    return FieldOrigin(0, large).x + FieldSize(large);
}

} // namespace

// m_most is the highest count; when every count is zero it stays 0 and every field gets the plain
// white wash.
CLandingMap::CLandingMap(const CKontorixDoc& doc, QImage board, bool largeLayout,
                         const std::array<int, kFieldCount>& landings, QWidget* parent)
    : QWidget(parent), m_doc(doc), m_board(std::move(board)), m_large(largeLayout),
      m_landings(landings), m_most(*std::max_element(landings.begin(), landings.end())) {
    setMouseTracking(true);
    // Height-for-width, with heightForWidth returning the width, keeps the widget square in
    // layouts.
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

QSize CLandingMap::sizeHint() const {
    // The dialog opens larger where the screen allows; this keeps it within a small screen.
    return {380, 380};
}

QSize CLandingMap::minimumSizeHint() const {
    // Eleven fields of 22 pixels still take a two-digit count.
    return {250, 250};
}

QRectF CLandingMap::BoardArea() const {
    // The side is the shorter dimension: a 500×380 widget gives a 380 square offset 60 pixels from
    // the left.
    const double side = std::min(width(), height());
    return {(width() - side) / 2, (height() - side) / 2, side, side};
}

double CLandingMap::Scale() const {
    // The picture reaches a little beyond the fields; all of it is shown.
    const int side = std::max({BoardSide(m_large), m_board.width(), m_board.height()});
    return BoardArea().width() / side;
}

QRectF CLandingMap::FieldRect(int field) const {
    if (!IsValidField(field))
        return {};
    const CPoint origin = FieldOrigin(field, m_large);
    const double s = Scale();
    const QPointF corner = BoardArea().topLeft();
    return {corner.x() + origin.x * s, corner.y() + origin.y * s, FieldSize(m_large) * s,
            FieldSize(m_large) * s};
}

int CLandingMap::FieldAt(QPoint point) const {
    for (int f = 0; f < kFieldCount; ++f)
        if (FieldRect(f).contains(point))
            return f;
    return -1;
}

void CLandingMap::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF area = BoardArea();
    // Without a picture the square is filled with the board colour. A picture is drawn from the
    // square's corner at its own size times Scale.
    if (m_board.isNull()) {
        p.fillRect(area, QColor(m_doc.boardColour.r, m_doc.boardColour.g, m_doc.boardColour.b));
    } else {
        const double s = Scale();
        p.drawImage(QRectF(area.topLeft(), QSizeF(m_board.size()) * s), m_board);
    }
    QFont font = p.font();
    font.setBold(true);
    // The count's font is 38% of a field's height, at least 9 pixels: a 22-pixel field gives 8.36,
    // so 9.
    font.setPixelSize(std::max(9, static_cast<int>(FieldRect(0).height() * 0.38)));
    p.setFont(font);
    for (int f = 0; f < kFieldCount; ++f) {
        const QRectF r = FieldRect(f);
        const int n = m_landings[f];
        if (n == 0 || m_most == 0) {
            p.fillRect(r, QColor(255, 255, 255, 90));
            continue;
        }
        // From pale yellow for one visit to deep red for the most.
        const double share = static_cast<double>(n) / m_most;
        // Share 1 gives hue 0 (red), saturation 1 and alpha 0.8. A count of 3 against a most of 12
        // gives share 0.25, hue 0.12, saturation about 0.66 and alpha about 0.54.
        const QColor heat =
            QColor::fromHsvF(0.16 * (1 - share), 0.55 + 0.45 * share, 1.0, 0.45 + 0.35 * share);
        p.fillRect(r, heat);
        const QString count = QString::number(n);
        QPainterPath outline;
        const QFontMetricsF metrics(font);
        const QPointF at(r.center().x() - metrics.horizontalAdvance(count) / 2,
                         r.center().y() + metrics.capHeight() / 2);
        outline.addText(at, font, count);
        // Stroking the path with a 3-pixel black pen and then filling it white gives white digits
        // with a dark rim that read on any tint.
        p.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(outline);
        p.fillPath(outline, Qt::white);
    }
}

bool CLandingMap::event(QEvent* event) {
    // Every tool-tip event is consumed. Over a field, the tip shows its name and count and is tied
    // to that field's rectangle; elsewhere any tip is hidden.
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const int f = FieldAt(help->pos());
        if (f >= 0)
            QToolTip::showText(help->globalPos(),
                               Text(FillIn(m_doc.LoadText(kOffsetStatsLandingsTip),
                                           {m_doc.FieldName(f), std::to_string(m_landings[f])})),
                               this, FieldRect(f).toRect());
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}
