#pragma once

#include "models/Ausbau.h"

#include <QDialog>

class QButtonGroup;
class QLabel;
class QLineEdit;

// Expanding one shop: buy one or more further stages, or sell back the top one. The caller
// carries out the choice after OK with ApplyExpansion.
class CAusbauDlg : public QDialog {
public:
    CAusbauDlg(CKontorixDoc& doc, int field, QWidget* parent = nullptr);

    // +k: buy up to level k; -k: sell stage k.
    int Choice() const { return m_model.Choice(); }

private:
    void Choose(int choice);
    void ShowAmount();

    CKontorixDoc& m_doc;
    CAusbau m_model;
    QButtonGroup* m_radios;
    QLabel* m_amountLabel;
    QLineEdit* m_amount;
};
