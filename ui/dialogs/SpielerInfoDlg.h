#pragma once

#include <QDialog>

class CKontorixDoc;

// Fixed deposit, wealth and insurances of all four players.
class CSpielerInfoDlg : public QDialog {
public:
    static constexpr int kHelpContext = 117;

    CSpielerInfoDlg(CKontorixDoc& doc, QWidget* parent = nullptr);
    ~CSpielerInfoDlg() override;

private:
    CKontorixDoc& m_doc;
    int m_previousHelpContext;
};
