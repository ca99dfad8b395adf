#pragma once

#include <QDialog>
#include <string>

class CKontorixDoc;

// A game event told to the players: a text in the message font beside a picture.
class CNachrichtDlg : public QDialog {
public:
    CNachrichtDlg(const CKontorixDoc& doc, const std::string& text, const std::string& caption,
                  const std::string& pictureFile, QWidget* parent = nullptr);
};

// The message font of the document as a Qt font (size in tenths of a point).
QFont MessageFont(const CKontorixDoc& doc);
// The game's texts use CR LF and LF alike.
QString GameText(const std::string& text);
