#pragma once

#include <QDialog>

class CKontorixDoc;

// The start field's transfer: who receives the bonus and the deposit interest, and how much.
class CZinsenDlg : public QDialog {
public:
    CZinsenDlg(const CKontorixDoc& doc, int player, int bonus, int interest,
               QWidget* parent = nullptr);
};
