#pragma once

#include "models/Festgeld.h"

#include <QDialog>

class COberflaeche;
class QLineEdit;

// The current player pays into his fixed deposit and takes money out of it. OK books both
// after the checks and, away from the bank, the fee question; Escape changes nothing.
class CFestgeldDlg : public QDialog {
public:
    CFestgeldDlg(CKontorixDoc& doc, COberflaeche& ui, QWidget* parent = nullptr);

    void accept() override;

private:
    void UpdatePreview();
    void Refuse(const std::string& message, QLineEdit* field);

    CFestgeld m_deposits;
    COberflaeche& m_ui;
    QLineEdit* m_payIn;
    QLineEdit* m_withdrawal;
    QLineEdit* m_fee;
    QLineEdit* m_newDeposit;
    QLineEdit* m_newCash;
};
