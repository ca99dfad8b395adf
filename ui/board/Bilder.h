#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <string>

class CKontorixDoc;

// The program's own bitmaps (die faces, markers, pieces, start and high-score pictures), compiled
// in and found by their number.
const QPixmap& ResourceBitmap(int number);
// A tool-bar icon by command number, with its sharper double-size version.
QIcon ToolbarIcon(int commandId);

// A picture file of the game (board, field, player pictures) looked up like every data file, in
// the game's language where the picture carries words. A null image when it cannot be read; the
// first failure for a name is reported on stderr.
QImage LoadPicture(const CKontorixDoc& doc, const std::string& file);

// A dialog's picture: a picture file drawn stretched into the widget's rectangle; nothing at
// all when the file cannot be read.
class CBild : public QWidget {
public:
    explicit CBild(QWidget* parent = nullptr);

    bool Load(const CKontorixDoc& doc, const std::string& file);
    bool Loaded() const { return !m_picture.isNull(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_picture;
};
