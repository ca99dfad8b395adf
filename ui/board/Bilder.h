#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <string>

class CKontorixDoc;

// The program's own bitmaps (die faces, markers, pieces, start and high-score pictures), compiled
// in and found by their number. Where a unit of the picture covers more than one pixel of the
// screen (scale: device pixels per unit), the version drawn at twice the pixels when there is one.
const QPixmap& ResourceBitmap(int number, double scale = 1);
// A tool-bar icon by command number, with its sharper double-size version.
QIcon ToolbarIcon(int commandId);

// A picture file of the game (board, field, player pictures) looked up like every data file, in
// the game's language where the picture carries words. A null image when it cannot be read; the
// first failure for a name is reported on stderr.
QImage LoadPicture(const CKontorixDoc& doc, const std::string& file);
// The picture's best variant for the scale (device pixels per unit) and the colours: drawn at
// twice the pixels where that is sharper, in the colour-blind-safe colours where chosen and
// there is such a variant; otherwise the file itself. The image's pixel ratio tells which.
QImage LoadPicture(const CKontorixDoc& doc, const std::string& file, double scale,
                   bool safeColours = false);
// Whether a unit drawn at the scale covers more than one pixel, so that the doubled pictures
// are the sharper ones.
bool WantsDoubled(double scale);

// A dialog's picture: a picture file drawn stretched into the widget's rectangle; nothing at
// all when the file cannot be read.
class CBild : public QWidget {
public:
    explicit CBild(QWidget* parent = nullptr);

    // At the screen's pixel ratio: the doubled picture on a dense screen.
    bool Load(const CKontorixDoc& doc, const std::string& file);
    bool Loaded() const { return !m_picture.isNull(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_picture;
};
