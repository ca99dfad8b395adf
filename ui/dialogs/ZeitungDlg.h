#pragma once

#include "models/HelpContext.h"

#include <QDialog>
#include <string>
#include <vector>

class CKontorixDoc;

// The newspaper stand: the rumours of disasters about to strike the reader's chains.
class CZeitungDlg : public QDialog {
public:
    static constexpr int kHelpContext = 121;

    CZeitungDlg(CKontorixDoc& doc, const std::vector<std::string>& warnings,
                QWidget* parent = nullptr);

private:
    CHelpContext m_help;
};
