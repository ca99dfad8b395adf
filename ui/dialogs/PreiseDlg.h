#pragma once

#include "models/Zusammenstellen.h"

#include <QDialog>
#include <array>

class COberflaeche;
class QLineEdit;

// The six prices and six yields of one shop in setup mode. OK writes all twelve or, when an
// entry is no number in range, says so and leaves the dialog open on that entry.
class CPreiseDlg : public QDialog {
public:
    CPreiseDlg(CKontorixDoc& doc, int field, COberflaeche& ui, QWidget* parent = nullptr);

    // The entries in the model's order: the prices of levels 0..5, then their yields.
    QLineEdit* Entry(int index) const { return m_entries[index]; }
    // The visit fee of a level as the yields typed make it.
    QLineEdit* Fee(int level) const { return m_fees[level]; }

    void accept() override;

private:
    CPreise::CEintraege Entries() const;
    void ShowFees();

    CKontorixDoc& m_doc;
    CPreise m_prices;
    COberflaeche& m_ui;
    std::array<QLineEdit*, CPreise::kEntries> m_entries{};
    std::array<QLineEdit*, kLevelCount> m_fees{};
};
