#pragma once

#include "models/Besuch.h"

#include <QDialog>

class COberflaeche;
class QLineEdit;

// The visit notice: visitor, owner, shop, the fee and what the visitor can raise. A person can
// still withdraw deposits or change insurances from here before the fee is taken.
class CBesuchDlg : public QDialog {
public:
    CBesuchDlg(CKontorixDoc& doc, int field, COberflaeche& ui, QWidget* parent = nullptr);

private:
    void OpenDeposits();
    void OpenInsurances();
    void ShowRaisable();

    CKontorixDoc& m_doc;
    CBesuch m_visit;
    COberflaeche& m_ui;
    QLineEdit* m_raisable;
};
