#pragma once

#include "models/Zusammenstellen.h"

#include <QDialog>
#include <array>

class COberflaeche;
class QButtonGroup;
class QLineEdit;
class QPushButton;
class QRadioButton;

// Owner and level of one shop in setup mode, with the way to its prices and yields. OK sets
// them when the model agrees and tells why not otherwise, keeping the dialog open.
class CZusammenstellenDlg : public QDialog {
public:
    CZusammenstellenDlg(CKontorixDoc& doc, int field, COberflaeche& ui, QWidget* parent = nullptr);

    // The radio of owner -1 (nobody) to 3, and of level 0 to 5.
    QRadioButton* OwnerRadio(int owner) const { return m_owners[owner + 1]; }
    QRadioButton* LevelRadio(int level) const { return m_levels[level]; }
    QPushButton* PricesButton() const { return m_pricesButton; }

    void accept() override;

private:
    void EditPrices();

    CKontorixDoc& m_doc;
    int m_field;
    CZusammenstellen m_setup;
    COberflaeche& m_ui;
    std::array<QRadioButton*, kPlayerCount + 1> m_owners{};
    std::array<QRadioButton*, kLevelCount> m_levels{};
    QPushButton* m_pricesButton = nullptr;
};
