#pragma once

#include "models/Urkunde.h"

#include <QDialog>

class COberflaeche;

// The deed of a field. OK (or "&Kaufen") accepts; the action buttons close it with their
// choice, which the caller carries out.
class CUrkundeDlg : public QDialog {
public:
    CUrkundeDlg(CKontorixDoc& doc, int field, EUrkundeModus mode, COberflaeche& ui,
                QWidget* parent = nullptr);

    EUrkundenwahl Result() const { return m_choice; }

private:
    void Choose(EUrkundenwahl choice);
    void Sell();

    CUrkunde m_deed;
    COberflaeche& m_ui;
    EUrkundenwahl m_choice = EUrkundenwahl::None;
};
