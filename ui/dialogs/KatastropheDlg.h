#pragma once

#include "core/Katastrophe.h"
#include "models/HelpContext.h"

#include <QDialog>

class CKontorixDoc;
class QPushButton;

// A disaster has struck the current player: what happened, what it costs and what else
// follows. An insured strike is closed with "&Versicherung", an uninsured one with "&OK".
class CKatastropheDlg : public QDialog {
public:
    static constexpr int kHelpContext = 113;

    CKatastropheDlg(CKontorixDoc& doc, const CKatastrophe& disaster, bool insured,
                    QWidget* parent = nullptr);

private:
    CHelpContext m_help;
};
