#pragma once

#include <QDialog>

class CKontorixDoc;

// What the ignorance pot holds.
class CKasseDlg : public QDialog {
public:
    CKasseDlg(const CKontorixDoc& doc, QWidget* parent = nullptr);
};
