#pragma once

#include "models/Mitspieler.h"
#include "ui/settings/Dateiwahl.h"

#include <QDialog>
#include <array>

class COberflaeche;
class QCheckBox;
class QComboBox;
class QLineEdit;

// "Mitspieler festlegen": names, starting cash, computer control, strength, taking part and
// question file of the four players. OK takes them into the game after the checks; Cancel
// changes nothing.
class CMitspielerDlg : public QDialog {
public:
    CMitspielerDlg(CKontorixDoc& doc, COberflaeche& ui, QWidget* parent = nullptr);

    struct CPlayerRow {
        QLineEdit* name = nullptr;
        QLineEdit* cash = nullptr;
        QLineEdit* questionFile = nullptr;
        QCheckBox* computer = nullptr;  // players 2..4
        QCheckBox* takesPart = nullptr; // players 3 and 4
        QComboBox* strength = nullptr;  // players 2..4
    };
    const CPlayerRow& Row(int player) const { return m_rows[static_cast<size_t>(player)]; }

    void SetFileChooser(CDateiwahl chooser) { m_chooseFile = std::move(chooser); }

    void accept() override;

private:
    QWidget* PlayerBox(int player);
    void ChooseQuestionFile(int player);
    void UpdateRow(int player);
    CMitspielerZeile Entered(int player) const;

    CKontorixDoc& m_doc;
    COberflaeche& m_ui;
    CMitspieler m_setup;
    std::array<CPlayerRow, kPlayerCount> m_rows;
    CDateiwahl m_chooseFile;
};
