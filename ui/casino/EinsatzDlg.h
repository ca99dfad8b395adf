#pragma once

#include "models/casino/Einsatz.h"

#include <QDialog>

class COberflaeche;
class QLineEdit;
class QPushButton;

// The stake for a casino visit: the player types it, sees what a round may win or lose, and
// the model checks it on OK.
class CEinsatzDlg : public QDialog {
public:
    CEinsatzDlg(CKontorixDoc& doc, COberflaeche& ui, QWidget* parent = nullptr);

    // The accepted stake, valid after OK.
    int Stake() const { return m_stake; }

    QLineEdit* StakeEdit() const { return m_edit; }
    QLineEdit* AtRiskEdit() const { return m_atRisk; }
    QPushButton* OkButton() const { return m_ok; }

private:
    void Confirm();

    CEinsatz m_model;
    COberflaeche& m_ui;
    int m_stake = 0;
    QLineEdit* m_edit = nullptr;
    QLineEdit* m_atRisk = nullptr;
    QPushButton* m_ok = nullptr;
};
