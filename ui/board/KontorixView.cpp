/*
 * Draws the board view and turns mouse and keys into signals. The board lives in logical units
 * (800×460, or 1024×660 for the large layout). resizeEvent picks a uniform scale and a whole-pixel
 * offset that centre it, and ToWidget and ToLogical convert between logical units and the widget.
 * The view reads the document and status it was given; changes reach the screen through the
 * Invalidate and Place calls, which repaint only their logical rectangles. paintEvent layers
 * background, board picture, dice, strips, panel, pieces, highlight and focus frame in that order.
 * The arrow keys move a focus field around the ring, and the view reports each move to screen
 * readers.
 */
#include "ui/board/KontorixView.h"

#include "core/KontorixDoc.h"
#include "core/Layout.h"
#include "core/texts/Brett.h"
#include "core/texts/Fenster.h"
#include "core/texts/Zugang.h"
#include "engine/Spielleitung.h"
#include "models/Anzeige.h"
#include "ui/app/Text.h"
#include "ui/board/Bilder.h"
#include "ui/board/BoardAccessible.h"

#include <QAccessible>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QToolTip>
#include <cmath>

namespace {

// Bitmap numbers of the markers, the die faces and the pieces.
constexpr int kFirstDieFace = 130;
constexpr int kFirstOwnerColour = 137;
constexpr int kFirstLevelColour = 141;
constexpr int kTradeMark = 146;
constexpr int kFirstComputerIcon = 240; // easy, normal, strong
constexpr int kFirstPieceLarge = 182;
constexpr int kFirstPieceSmall = 186;
constexpr int kMiesOffset = 8;        // 190.. and 194.. hold the unhappy faces
constexpr int kSafePiecesOffset = 68; // 250..265 hold the pieces in the safe colours

constexpr QSize kRollButtonSize{130, 30};
constexpr int kDieSize = 64;
constexpr int kPanelColumnWidth = 95;
constexpr int kIconGap = 3;
// The highlight clears itself through a single-shot timer after this many milliseconds.
constexpr int kHighlightMs = 3000;

// A strip shows its owner's number where it is at least this thick.
constexpr int kStripNumberThickness = 12;

QColor ToQColor(const CFarbe& c) {
    return QColor(c.r, c.g, c.b);
}

// The owner strips' patterns in the colour-blind-safe colours, one per player: plain, diagonal
// stripes, dots and cross bars, in the ink that stands out from the colour.
void DrawStripPattern(QPainter& painter, const QRect& strip, int player, const QColor& ink) {
    // save and restore keep the clip, pen and brush from leaking into later drawing. Player 0 and
    // any other index keep the plain colour.
    painter.save();
    painter.setClipRect(strip);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(ink, 1.2));
    painter.setBrush(ink);
    const int step = 5;
    const bool upright = strip.height() > strip.width();
    switch (player) {
    case 1:
        // Diagonals start a strip's height left of it, so the lower-left corner is crossed too;
        // the clip trims the rest. For a 20×10 strip, d runs -10, -5 … 15.
        for (int d = -strip.height(); d < strip.width(); d += step)
            painter.drawLine(QPointF(strip.left() + d, strip.bottom() + 1),
                             QPointF(strip.left() + d + strip.height() + 1, strip.top()));
        break;
    case 2:
        painter.setPen(Qt::NoPen);
        for (int y = strip.top() + 2; y <= strip.bottom(); y += step)
            for (int x = strip.left() + 2; x <= strip.right(); x += step)
                painter.drawEllipse(QPointF(x + 0.5, y + 0.5), 1.5, 1.5);
        break;
    case 3:
        // Bars across the strip's longer side, every 4 units from 2 units in.
        for (int along = 2; along < (upright ? strip.height() : strip.width()); along += step - 1)
            if (upright)
                painter.drawLine(QPointF(strip.left(), strip.top() + along + 0.5),
                                 QPointF(strip.right() + 1, strip.top() + along + 0.5));
            else
                painter.drawLine(QPointF(strip.left() + along + 0.5, strip.top()),
                                 QPointF(strip.left() + along + 0.5, strip.bottom() + 1));
        break;
    default:
        break;
    }
    painter.restore();
}

} // namespace

QColor PlayerColour(const CKontorixDoc& doc, int player) {
    // An invalid player is drawn in black.
    return IsValidPlayer(player) ? ToQColor(PlayerColour(doc.palette, player)) : QColor(Qt::black);
}

void CKontorixView::HighlightField(int field) {
    InvalidateField(m_highlight);
    // Any invalid field, -1 included, clears the highlight. Starting the timer again on each call
    // gives the new field a full three seconds.
    m_highlight = IsValidField(field) ? field : -1;
    InvalidateField(m_highlight);
    if (m_highlight >= 0)
        m_highlightTimer->start();
}

QRect ToQRect(const CRect& r) {
    // CRect's right and bottom lie one past the last unit: left 10 and right 20 give a width of
    // 10.
    return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

CKontorixView::CKontorixView(const CKontorixDoc& doc, const CSpielstatus& status, bool largeLayout,
                             QWidget* parent)
    : QWidget(parent), m_doc(doc), m_status(status), m_large(largeLayout),
      m_boardFile(QString::fromUtf8(Layout(largeLayout).defaultBoardPicture)),
      m_roll(new QPushButton(this)), m_highlightTimer(new QTimer(this)) {
    // paintEvent fills every dirty rectangle itself, so Qt need not erase it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_highlightTimer->setSingleShot(true);
    m_highlightTimer->setInterval(kHighlightMs);
    connect(m_highlightTimer, &QTimer::timeout, this, [this] { HighlightField(-1); });
    setFocusPolicy(Qt::StrongFocus);
    // Installed before the view can be asked for its accessible interface.
    InstallBoardAccessibility();
    m_roll->setFocusPolicy(Qt::NoFocus); // Space belongs to the window's roll command
    m_roll->setText(Text(doc.LoadText(kOffsetRoll)));
    m_roll->setAccessibleDescription(Text(doc.LoadText(kOffsetRollKey)));
    connect(m_roll, &QPushButton::clicked, this, &CKontorixView::RollRequested);
    LoadBoardPicture();
}

QSize CKontorixView::LogicalSize() const {
    return m_large ? QSize(1024, 660) : QSize(800, 460);
}

void CKontorixView::LoadBoardPicture() {
    // A pattern without a picture of its own gets null here, and the current file stays: the
    // default, or the last one chosen.
    if (const char* file = BoardPictureFor(m_doc.boardPattern, m_large))
        m_boardFile = QString::fromUtf8(file);
    // Recorded so that resizeEvent reloads only when the doubled choice flips.
    m_boardDoubled = WantsDoubled(PixelScale());
    QImage board = LoadPicture(m_doc, m_boardFile.toStdString(), PixelScale(),
                               m_doc.palette == EPalette::ColourBlindSafe);
    // The safe colours come at twice the pixels only: reduced once here rather than at every
    // paint.
    if (board.devicePixelRatio() > 1 && !m_boardDoubled) {
        const QSizeF size = board.deviceIndependentSize();
        board = board.scaled(qRound(size.width()), qRound(size.height()), Qt::IgnoreAspectRatio,
                             Qt::SmoothTransformation);
        board.setDevicePixelRatio(1);
    }
    // Kept with three bytes a pixel, as the file has it: a quarter less memory than a pixmap,
    // and the board is drawn only where something changed.
    m_board = board.convertToFormat(QImage::Format_RGB888);
    update();
}

double CKontorixView::PixelScale() const {
    // Device pixels per logical unit. A ratio-2 screen with the board shown at 0.75 gives 1.5,
    // which takes the doubled pictures.
    return devicePixelRatioF() * m_scale;
}

void CKontorixView::LanguageChanged() {
    m_roll->setText(Text(m_doc.LoadText(kOffsetRoll)));
    m_roll->setAccessibleDescription(Text(m_doc.LoadText(kOffsetRollKey)));
    LoadBoardPicture();
}

QRect CKontorixView::ToWidget(const QRect& logical) const {
    // Example: scale 1.5, offset (10, 0), logical (100, 20, 30, 10) gives (160, 30, 45, 15), then
    // (159, 29, 47, 17) with the spare pixel.
    const QRectF r(m_offset.x() + logical.x() * m_scale, m_offset.y() + logical.y() * m_scale,
                   logical.width() * m_scale, logical.height() * m_scale);
    // Rounded outwards, with a pixel to spare for smoothed edges.
    return r.toAlignedRect().adjusted(-1, -1, 1, 1);
}

QPoint CKontorixView::ToLogical(const QPoint& p) const {
    // Truncates: at scale 2 and offset 0, widget x 5 is logical 2.
    return QPoint(static_cast<int>((p.x() - m_offset.x()) / m_scale),
                  static_cast<int>((p.y() - m_offset.y()) / m_scale));
}

void CKontorixView::UpdateLogical(const QRect& logical) {
    update(ToWidget(logical));
}

void CKontorixView::InvalidateOwnerStrip(int field) {
    // Fields without such a strip give no rectangle and repaint nothing.
    if (const auto r = OwnerStripRect(field, m_large))
        UpdateLogical(ToQRect(*r));
}

void CKontorixView::InvalidateLevelStrip(int field) {
    if (const auto r = LevelStripRect(field, m_large))
        UpdateLogical(ToQRect(*r));
}

void CKontorixView::InvalidateField(int field) {
    // Invalid fields, -1 included, are ignored, so callers may pass an old value unchecked.
    if (IsValidField(field))
        UpdateLogical(ToQRect(FieldRect(field, m_large)).adjusted(0, 0, 1, 1));
}

QRect CKontorixView::PanelRect() const {
    const auto& panel = Layout(m_large).panel;
    // The turn marker stands 30 pixels left of the column.
    return QRect(QPoint(Layout(m_large).panelX - 30, panel.top), QPoint(panel.right, panel.bottom));
}

void CKontorixView::InvalidatePanel() {
    UpdateLogical(PanelRect());
}

QRect CKontorixView::DiceRect() const {
    const CPoint roll = Layout(m_large).rollButton;
    // The two dice with their 4-unit gap, 80 units above the roll button, as PaintDice places
    // them.
    return QRect(roll.x, roll.y - 80, 2 * kDieSize + 4, kDieSize);
}

void CKontorixView::InvalidateDice() {
    UpdateLogical(DiceRect());
}

QRect CKontorixView::LonePieceRect(int player) const {
    const int size = Layout(m_large).pieceSize;
    const CPoint corner = PieceCorner(player, m_doc.players[player].position, m_large);
    return QRect(corner.x, corner.y, size, size);
}

// A lone piece covers its field. Pieces sharing a field shrink, each into the corner of its
// player, so that every piece and part of the field's picture stay visible and a piece keeps its
// place when others come and go.
QRect CKontorixView::PieceRect(int player) const {
    // The piece's place when it stands alone on its field.
    const QRect alone = LonePieceRect(player);
    const CSpieler& p = m_doc.players[player];
    if (!p.OnBoard() || m_doc.PiecesOn(p.position) < 2)
        return alone;
    // Example: alone 40 wide gives size 24. Player 3 moves 16 right and 16 down, into the
    // bottom-right corner; player 0 stays top-left.
    const int size = alone.width() * 3 / 5;
    const int right = player % 2 == 1 ? alone.width() - size : 0;
    const int down = player >= 2 ? alone.height() - size : 0;
    return QRect(alone.x() + right, alone.y() + down, size, size);
}

// The whole field where the piece arrives: the pieces already there shrink.
void CKontorixView::PlacePiece(int player) {
    if (!IsValidPlayer(player))
        return;
    // The rectangle where PaintPieces last drew the piece, then the whole field it now stands on,
    // which covers pieces that shrink there.
    UpdateLogical(m_paintedPieces[player]);
    UpdateLogical(LonePieceRect(player));
}

void CKontorixView::InvalidatePiece(int player) {
    PlacePiece(player);
}

QColor CKontorixView::Background() const {
    return QColor(m_doc.boardColour.r, m_doc.boardColour.g, m_doc.boardColour.b);
}

void CKontorixView::resizeEvent(QResizeEvent*) {
    const QSize logical = LogicalSize();
    // Example: a 1000×460 widget on the 800×460 board gives scale min(1.25, 1.0) = 1.0 and offset
    // (100, 0).
    m_scale = std::min(width() / double(logical.width()), height() / double(logical.height()));
    // On whole pixels: half a pixel would smear the board picture and the strips over two rows.
    m_offset = QPointF(std::floor((width() - logical.width() * m_scale) / 2),
                       std::floor((height() - logical.height() * m_scale) / 2));
    const CPoint roll = Layout(m_large).rollButton;
    m_roll->setGeometry(
        ToWidget(QRect(QPoint(roll.x, roll.y), kRollButtonSize)).adjusted(1, 1, -1, -1));
    QFont font = m_roll->font();
    // 13 pixels at scale 1, never below 8: at scale 0.5 the 6 becomes 8.
    font.setPixelSize(std::max(8, static_cast<int>(13 * m_scale)));
    m_roll->setFont(font);
    // Reloads when the pixel scale crosses the doubled threshold, for example on moving to a
    // denser screen.
    if (WantsDoubled(PixelScale()) != m_boardDoubled)
        LoadBoardPicture();
}

void CKontorixView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // Filled in widget coordinates before the transform, so the margins around the board get the
    // board colour too.
    painter.fillRect(event->rect(), Background());
    painter.translate(m_offset);
    painter.scale(m_scale, m_scale);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Later layers cover earlier ones: strips lie on the board picture, pieces on the strips, and
    // the highlight and focus frame over everything.
    PaintBoard(painter);
    PaintDice(painter);
    PaintStrips(painter);
    PaintPanel(painter);
    PaintPieces(painter);
    if (m_highlight >= 0) {
        painter.setPen(QPen(QColor(255, 0, 255), 4));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(ToQRect(FieldRect(m_highlight, m_large)).adjusted(2, 2, -2, -2));
    }
    if (hasFocus())
        PaintFocusFrame(painter);
}

// Black and white dashes, seen on every board colour and beside the magenta highlight; drawn
// at least three screen pixels wide however small the board is scaled.
void CKontorixView::PaintFocusFrame(QPainter& painter) const {
    // At scale 0.5 the width is 6 logical units, which is 3 screen pixels; at scale 1 it stays 4.
    // The inset of half a width keeps the pen inside the field.
    const qreal width = std::max(4.0, 3.0 / m_scale);
    const QRectF frame =
        QRectF(FieldArea(m_focusField)).adjusted(width / 2, width / 2, -width / 2, -width / 2);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::white, width));
    painter.drawRect(frame);
    QPen dashes(Qt::black, width, Qt::CustomDashLine);
    dashes.setDashPattern({2, 2});
    painter.setPen(dashes);
    painter.drawRect(frame);
}

QRect CKontorixView::FieldArea(int field) const {
    return IsValidField(field) ? ToQRect(FieldRect(field, m_large)) : QRect();
}

void CKontorixView::SetFocusField(int field) {
    // Invalid fields are ignored. The old and new fields are repainted so the frame moves.
    if (!IsValidField(field))
        return;
    InvalidateField(m_focusField);
    m_focusField = field;
    InvalidateField(m_focusField);
    TellFocus();
}

void CKontorixView::TellFocus() const {
    // Only while the view holds keyboard focus and an assistive client listens.
    if (!hasFocus() || !QAccessible::isActive())
        return;
    QAccessibleEvent focus(const_cast<CKontorixView*>(this), QAccessible::Focus);
    focus.setChild(BoardAccessibleChild(m_focusField));
    QAccessible::updateAccessibility(&focus);
}

// The ring neighbour lying in the key's direction; across a side of the ring, where neither
// does, Right and Down go on in the order of play and Left and Up go back.
int CKontorixView::NeighbourInDirection(int key) const {
    // Only the arrow keys reach here; any other key would count as Down.
    const QPoint step = key == Qt::Key_Left    ? QPoint(-1, 0)
                        : key == Qt::Key_Right ? QPoint(1, 0)
                        : key == Qt::Key_Up    ? QPoint(0, -1)
                                               : QPoint(0, 1);
    // Ring neighbours with wrap-around: field 0's previous is kFieldCount - 1.
    const int previous = (m_focusField + kFieldCount - 1) % kFieldCount;
    const int next = (m_focusField + 1) % kFieldCount;
    const QPoint here = FieldArea(m_focusField).center();
    // Positive when the neighbour lies within 45 degrees of the direction.
    const auto lead = [&](int field) {
        const QPoint d = FieldArea(field).center() - here;
        const int along = d.x() * step.x() + d.y() * step.y();
        // Example for Right, step (1, 0): a neighbour at (40, 10) gives 40 - 10 = 30 and leads;
        // one at (10, 40) gives -30.
        const int across = std::abs(d.x() * step.y()) + std::abs(d.y() * step.x());
        return along - across;
    };
    const int toPrevious = lead(previous);
    const int toNext = lead(next);
    if (toNext > 0 || toPrevious > 0)
        return toNext >= toPrevious ? next : previous;
    return key == Qt::Key_Right || key == Qt::Key_Down ? next : previous;
}

void CKontorixView::keyPressEvent(QKeyEvent* event) {
    // Keys with Control, Alt or Meta go to the base class, so the window's shortcuts keep them.
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        SetFocusField(NeighbourInDirection(event->key()));
        break;
    case Qt::Key_Home:
        SetFocusField(feld::kStart);
        break;
    case Qt::Key_End: {
        const CSpieler& current = m_doc.Current();
        // The current player's field, or the start when that player's piece is not on the board.
        SetFocusField(current.OnBoard() ? current.position : feld::kStart);
        break;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit FieldClicked(m_focusField);
        break;
    case Qt::Key_M:
        emit MarkRequested(m_focusField);
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    // Only keys handled above are accepted; every other key returned early through the base class.
    event->accept();
}

void CKontorixView::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // The focus frame is drawn only while the view has focus, so the field is repainted on each
    // change.
    InvalidateField(m_focusField);
    TellFocus();
}

void CKontorixView::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    InvalidateField(m_focusField);
}

QString CKontorixView::FieldName(int field) const {
    return IsValidField(field) ? Text(m_doc.FieldName(field)) : QString();
}

QString CKontorixView::FieldDescription(int field) const {
    QStringList lines;
    for (const std::string& line : FieldReadoutLines(m_doc, field))
        lines << Text(line);
    // Joined with ". " into one sentence run for a screen reader; no lines give an empty string.
    return lines.join(QStringLiteral(". "));
}

QString CKontorixView::DiceText() const {
    return Text(DiceReadout(m_doc, m_status.dieA, m_status.dieB));
}

QString CKontorixView::PanelText(int player) const {
    return Text(PanelReadout(m_doc, player));
}

void CKontorixView::PaintBoard(QPainter& painter) const {
    if (!m_board.isNull())
        painter.drawImage(
            QRectF(QPointF(kBoardOrigin.x, kBoardOrigin.y), m_board.deviceIndependentSize()),
            m_board);
}

void CKontorixView::PaintDice(QPainter& painter) const {
    const CPoint roll = Layout(m_large).rollButton;
    painter.setPen(Qt::black);
    painter.setBrush(QColor(128, 128, 128));
    // A grey plate behind the dice and the roll button.
    painter.drawRect(QRect(QPoint(roll.x - 30, roll.y - 100), QPoint(roll.x + 160, roll.y + 50)));
    painter.setBrush(Qt::NoBrush);
    const int faces[2] = {m_status.dieA, m_status.dieB};
    for (int d = 0; d < 2; ++d) {
        const QRect target(roll.x + d * (kDieSize + 4), roll.y - 80, kDieSize, kDieSize);
        painter.drawPixmap(
            target, ResourceBitmap(kFirstDieFace + std::clamp(faces[d], 0, 5), PixelScale()));
    }
}

void CKontorixView::PaintStrips(QPainter& painter) const {
    painter.save();
    // Strip bitmaps are drawn without smoothing, so their colours keep hard edges when scaled.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    for (const CFeld& f : m_doc.fields) {
        if (IsValidPlayer(f.owner))
            if (const auto r = OwnerStripRect(f.index, m_large))
                PaintOwnerStrip(painter, ToQRect(*r), f.owner);
        const auto level = LevelStripRect(f.index, m_large);
        if (!level)
            continue;
        // A marked field shows the trade mark in place of its level colour. Level colours show
        // only on owned fields with level 1 to kLevelCount - 1, so level 1 is bitmap 141.
        if (f.marked)
            painter.drawPixmap(ToQRect(*level), ResourceBitmap(kTradeMark));
        else if (f.HasOwner() && f.level >= 1 && f.level < kLevelCount)
            painter.drawPixmap(ToQRect(*level), ResourceBitmap(kFirstLevelColour + f.level - 1));
    }
    painter.restore();
}

void CKontorixView::PaintOwnerStrip(QPainter& painter, const QRect& strip, int owner) const {
    // The normal palette uses one bitmap per owner; the safe palette draws colour, pattern and
    // number.
    if (m_doc.palette != EPalette::ColourBlindSafe) {
        painter.drawPixmap(strip, ResourceBitmap(kFirstOwnerColour + owner));
        return;
    }
    const CFarbe colour = PlayerColour(m_doc.palette, owner);
    const QColor ink = ToQColor(InkOn(colour));
    painter.fillRect(strip, ToQColor(colour));
    DrawStripPattern(painter, strip, owner, ink);
    // Example: a 14×40 strip gives side 12, a 12×12 patch in its middle and a 10-pixel number
    // showing owner + 1.
    if (std::min(strip.width(), strip.height()) < kStripNumberThickness)
        return;
    // The number on a clear patch of the colour in the middle of the strip.
    const int side = std::min(strip.width(), strip.height()) - 2;
    const QRect patch(strip.center() - QPoint(side / 2, side / 2), QSize(side, side));
    painter.fillRect(patch, ToQColor(colour));
    QFont number = font();
    number.setPixelSize(side - 2);
    number.setBold(true);
    painter.setFont(number);
    painter.setPen(ink);
    painter.drawText(patch, Qt::AlignCenter, QString::number(owner + 1));
}

QFont CKontorixView::PanelFont() const {
    QFont panel = font();
    panel.setPixelSize(m_large ? 15 : 12);
    return panel;
}

QRect CKontorixView::PanelRow(int player) const {
    if (!IsValidPlayer(player))
        return {};
    const CLayout& layout = Layout(m_large);
    const int y = layout.panelRowY[player];
    // The row ends one unit above its separator line, so the line belongs to no row.
    return QRect(QPoint(layout.panelX, y),
                 QPoint(layout.panel.right, y + layout.separatorBelowRow - 1));
}

// Right after the name, which gives up its end to it when it is long.
QRect CKontorixView::ComputerIconRect(int player) const {
    if (!IsValidPlayer(player))
        return {};
    const CSpieler& p = m_doc.players[player];
    if (!p.takesPart || !p.computer)
        return {};
    // The icon is as tall as a line. The name is cut to leave room for the icon and gap, as
    // PaintPanel cuts it, so the icon sits right after the drawn text.
    const QFontMetrics metrics(PanelFont());
    const int size = metrics.height();
    const QString name =
        metrics.elidedText(Text(p.name), Qt::ElideRight, kPanelColumnWidth - size - kIconGap);
    return QRect(Layout(m_large).panelX + metrics.horizontalAdvance(name) + kIconGap,
                 Layout(m_large).panelRowY[player], size, size);
}

void CKontorixView::PaintPanel(QPainter& painter) const {
    const CLayout& layout = Layout(m_large);
    const QFont font = PanelFont();
    painter.setFont(font);
    const QFontMetrics metrics(font);
    const int lineHeight = metrics.height();
    auto text = [&](int x, int y, const QString& s) {
        painter.drawText(QRect(x, y, kPanelColumnWidth, lineHeight),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, s);
    };
    // Every amount is shown whole, down to the smallest: a long one in a smaller font.
    auto amount = [&](int x, int y, const QString& s) {
        // One pixel smaller at a time until the amount fits the 95-unit column, but never below 6
        // pixels.
        QFont smaller = font;
        while (QFontMetrics(smaller).horizontalAdvance(s) > kPanelColumnWidth &&
               smaller.pixelSize() > 6)
            smaller.setPixelSize(smaller.pixelSize() - 1);
        painter.setFont(smaller);
        text(x, y, s);
        painter.setFont(font);
    };
    // High contrast writes on a dark plate, with separators that stand out from it.
    const bool plate = m_doc.highContrastPanel;
    if (plate)
        painter.fillRect(PanelRect(), ToQColor(kHighContrastPanel));
    const QColor separator = plate ? QColor(160, 160, 160) : QColor(Qt::black);
    for (const CSpieler& p : m_doc.players) {
        const int x = layout.panelX;
        const int y = layout.panelRowY[p.index];
        const QColor ink = ToQColor(PanelTextColour(m_doc.palette, plate, p.index));
        painter.setPen(ink);
        // Empty for human players and for players not taking part; their name is then drawn whole.
        const QRect icon = ComputerIconRect(p.index);
        if (icon.isEmpty()) {
            text(x, y, Text(p.name));
        } else {
            text(x, y,
                 metrics.elidedText(Text(p.name), Qt::ElideRight,
                                    kPanelColumnWidth - icon.width() - kIconGap));
            // Strength 0 to 2 picks bitmaps 240 to 242; other values take the nearest.
            const int strength = std::clamp(static_cast<int>(p.strength), 0, 2);
            painter.drawPixmap(icon, ResourceBitmap(kFirstComputerIcon + strength, PixelScale()));
        }
        // The cash and credit columns stand 100 and 200 units right, their amounts 30 units lower,
        // only for players taking part.
        if (p.takesPart) {
            text(x + 100, y, Text(m_doc.LoadText(kOffsetCash)));
            text(x + 200, y, Text(m_doc.LoadText(kOffsetCreditLimit)));
            amount(x + 100, y + 30, Text(PanelAmount(p, p.cash)));
            amount(x + 200, y + 30, Text(PanelAmount(p, m_doc.CreditLimit(p.index))));
        }
        painter.setPen(separator);
        const int lineY = y + layout.separatorBelowRow;
        painter.drawLine(x, lineY, layout.panel.right, lineY);
        // The turn marker stands 30 units left of the column, which is why PanelRect reaches that
        // far.
        if (p.index == m_doc.current) {
            painter.setPen(ink);
            painter.drawText(QRect(x - 30, y, 28, lineHeight), Qt::AlignLeft, QStringLiteral(">>"));
        }
    }
}

void CKontorixView::PaintPieces(QPainter& painter) const {
    for (const CSpieler& p : m_doc.players) {
        const int first = m_large ? kFirstPieceLarge : kFirstPieceSmall;
        // Example: large layout, player 2, unhappy face, normal colours: 182 + 2 + 8 = 192.
        const int number = first + p.index + (p.miesFace ? kMiesOffset : 0) +
                           (m_doc.palette == EPalette::ColourBlindSafe ? kSafePiecesOffset : 0);
        // Recorded at paint time, so PlacePiece can repaint the rectangle where this piece was
        // really last drawn.
        m_paintedPieces[p.index] = PieceRect(p.index);
        painter.drawPixmap(m_paintedPieces[p.index], ResourceBitmap(number, PixelScale()));
    }
}

bool CKontorixView::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    auto* help = static_cast<QHelpEvent*>(event);
    // The returned area is converted to widget coordinates, so Qt hides the tip once the mouse
    // leaves it.
    const auto [tip, logical] = ToolTipAt(ToLogical(help->pos()));
    if (tip.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
    } else {
        QToolTip::showText(help->globalPos(), tip, this, ToWidget(logical));
    }
    return true;
}

std::pair<QString, QRect> CKontorixView::ToolTipAt(const QPoint& logical) const {
    // Fields come first, and only ones with shop lines; then the panel rows of players taking
    // part.
    if (const auto field = FieldAt(logical.x(), logical.y(), m_large)) {
        const QString tip = ShopToolTip(*field);
        if (!tip.isEmpty())
            return {tip, ToQRect(FieldRect(*field, m_large))};
    }
    for (const CSpieler& p : m_doc.players)
        if (p.takesPart && PanelRow(p.index).contains(logical))
            return {Text(p.name + ": " + PlayerKindText(m_doc, p)), PanelRow(p.index)};
    return {};
}

// Rich text: the shop's name in bold, its lines, then the stage colours with the shop's own
// stage in bold.
QString CKontorixView::ShopToolTip(int field) const {
    const std::vector<std::string> lines = ShopTipLines(m_doc, field);
    if (lines.empty())
        return {};
    // Every game text is escaped because the tip is rich text.
    QString tip = QStringLiteral("<b>%1</b>").arg(Text(m_doc.FieldName(field)).toHtmlEscaped());
    for (const std::string& line : lines)
        tip += QStringLiteral("<br>") + Text(line).toHtmlEscaped();
    // Compiled-in bitmaps named by resource path, shown 12×12 beside the text.
    const auto swatch = [](int bitmap) {
        return QStringLiteral("<img src=\":/bitmaps/%1.png\" width=\"12\" height=\"12\">")
            .arg(bitmap);
    };
    tip += QStringLiteral("<hr>") + Text(m_doc.LoadText(kOffsetStageLegend)).toHtmlEscaped();
    for (int level = 1; level < kLevelCount; ++level) {
        const QString name = Text(m_doc.LoadText(LevelNameOffset(level))).toHtmlEscaped();
        tip += QStringLiteral("<br>") + swatch(kFirstLevelColour + level - 1) +
               QStringLiteral("&nbsp;%1 ").arg(level) +
               (level == m_doc.fields[field].level ? QStringLiteral("<b>%1</b>").arg(name) : name);
    }
    tip += QStringLiteral("<br>") + swatch(kTradeMark) + QStringLiteral("&nbsp;") +
           Text(m_doc.LoadText(kOffsetTipMarked)).toHtmlEscaped();
    return tip;
}

void CKontorixView::mouseReleaseEvent(QMouseEvent* event) {
    // Only the left button, on release. A point outside every field emits nothing.
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint p = ToLogical(event->position().toPoint());
    if (const auto field = FieldAt(p.x(), p.y(), m_large))
        emit FieldClicked(*field);
}
