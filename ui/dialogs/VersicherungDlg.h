#pragma once

#include "models/Versicherung.h"

#include <QDialog>

class COberflaeche;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;

// The current player's insurances, one whole chain at a time: take out and cancel kinds of
// disaster. Every booking is the model's; the panel is redrawn after each one.
class CVersicherungDlg : public QDialog {
public:
    CVersicherungDlg(CKontorixDoc& doc, COberflaeche& ui, QWidget* parent = nullptr);

    // Shows the dialog, then the notice that there is no whole chain to insure.
    int exec() override;

private:
    void SelectChain(int index);
    void Refresh();
    void TakeOut();
    void Cancel();
    void Booked(const CErgebnis& result);

    CKontorixDoc& m_doc;
    CVersicherung m_model;
    COberflaeche& m_ui;
    QComboBox* m_chains;
    QListWidget* m_insured;
    QListWidget* m_notInsured;
    QPushButton* m_cancel;
    QPushButton* m_takeOut;
    QLineEdit* m_price;
    QLineEdit* m_cash;
    // The kinds behind the rows of the two lists.
    std::vector<int> m_insuredKinds;
    std::vector<int> m_notInsuredKinds;
};
