#pragma once

#include "core/Brett.h"

#include <QImage>
#include <QPushButton>
#include <QWidget>
#include <array>
#include <utility>

class CKontorixDoc;
class QTimer;
struct CSpielstatus;

// The board, the strips, the pieces, the dice and the player panel in one widget. It draws in
// the layout's logical pixels and scales the whole picture to the widget, so text and strips
// stay sharp at any size. It shows the document and the engine's status and keeps only what is
// purely visual.
class CKontorixView : public QWidget {
    Q_OBJECT
public:
    CKontorixView(const CKontorixDoc& doc, const CSpielstatus& status, bool largeLayout,
                  QWidget* parent = nullptr);

    // The part of the layout the view shows, in logical pixels.
    QSize LogicalSize() const;
    QSize sizeHint() const override { return LogicalSize(); }
    // Below four fifths of the small board its labels would no longer be readable.
    QSize minimumSizeHint() const override { return QSize(640, 368); }
    bool LargeLayout() const { return m_large; }
    const CKontorixDoc& Doc() const { return m_doc; }

    // Reads the board picture of the document's board pattern in the game's language; a missing
    // file leaves the board without picture. Also takes the board colour anew.
    void LoadBoardPicture();
    const QString& BoardPictureFile() const { return m_boardFile; }
    const QImage& BoardPicture() const { return m_board; }
    // The board and the roll button in the document's language, after the language changed.
    void LanguageChanged();
    // Frames the field for a few seconds, so the eye finds it (an event chosen in the log).
    void HighlightField(int field);
    int HighlightedField() const { return m_highlight; }

    // Redraw requests: only the changed rectangle is painted again.
    void InvalidateOwnerStrip(int field);
    void InvalidateLevelStrip(int field);
    void InvalidateField(int field);
    void InvalidatePanel();
    void InvalidateDice();
    void PlacePiece(int player);
    void InvalidatePiece(int player);

    QPushButton* RollButton() { return m_roll; }
    // Where the player's piece is drawn, in logical pixels.
    QRect PieceRect(int player) const;
    // Where a logical rectangle is on the widget, and which logical point a widget point is.
    QRect ToWidget(const QRect& logical) const;
    QPoint ToLogical(const QPoint& widgetPoint) const;

    // The field the keyboard is on: arrows move it, Enter opens its deed, M marks it. Framed
    // while the board has the keyboard focus.
    int FocusField() const { return m_focusField; }
    void SetFocusField(int field);
    // What a screen reader says about a field, the dice and a row of the panel.
    QString FieldName(int field) const;
    QString FieldDescription(int field) const;
    QString DiceText() const;
    QString PanelText(int player) const;
    // Where a field, the dice and a panel row are, in logical pixels.
    QRect FieldArea(int field) const;
    QRect DiceArea() const { return DiceRect(); }

    // The tool tip at a logical point and the logical rectangle it belongs to: a shop's owner,
    // stage, fee and insurance with the legend of the stage colours, or who plays a seat of
    // the panel. Empty where there is nothing to tell.
    std::pair<QString, QRect> ToolTipAt(const QPoint& logical) const;
    // The logical rectangle of a player's row in the panel.
    QRect PanelRow(int player) const;
    // The small computer drawn by a computer player's name, in logical pixels; empty for a
    // person.
    QRect ComputerIconRect(int player) const;

signals:
    void FieldClicked(int field);
    void MarkRequested(int field);
    void RollRequested();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void PaintBoard(QPainter& painter) const;
    void PaintDice(QPainter& painter) const;
    void PaintStrips(QPainter& painter) const;
    void PaintPanel(QPainter& painter) const;
    void PaintPieces(QPainter& painter) const;
    void PaintOwnerStrip(QPainter& painter, const QRect& strip, int owner) const;
    // Device pixels per logical pixel: the screen's ratio times the view's zoom.
    double PixelScale() const;
    QRect LonePieceRect(int player) const;
    QRect DiceRect() const;
    QRect PanelRect() const;
    QColor Background() const;
    void UpdateLogical(const QRect& logical);
    QFont PanelFont() const;
    QString ShopToolTip(int field) const;
    int NeighbourInDirection(int key) const;
    void PaintFocusFrame(QPainter& painter) const;
    void TellFocus() const;

    const CKontorixDoc& m_doc;
    const CSpielstatus& m_status;
    bool m_large;
    QString m_boardFile;
    QImage m_board;
    bool m_boardDoubled = false;
    QPushButton* m_roll;
    int m_highlight = -1;
    int m_focusField = 0;
    QTimer* m_highlightTimer;
    mutable std::array<QRect, 4> m_paintedPieces{}; // where each piece was drawn last
    double m_scale = 1.0;
    QPointF m_offset;
};

QRect ToQRect(const CRect& r);
// The colour of player 0..3 on the board and in the panel, in the game's chosen palette.
QColor PlayerColour(const CKontorixDoc& doc, int player);
