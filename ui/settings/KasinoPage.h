#pragma once

#include "ui/settings/Seite.h"

#include <array>

class QCheckBox;
class QLabel;
class CDrehfeld;

// "Kasino": what the cards count, the default stake and the rules of both casino games.
class CKasinoPage : public CSeite {
public:
    explicit CKasinoPage(CKontorixDoc& doc, QWidget* parent = nullptr);

    QLineEdit* Field(int index) const override;

private:
    void Fill() override;
    std::optional<CSeitenfehler> Store() override;

    std::array<CDrehfeld*, CKasinoSeite::kCards> m_cards{};
    QLineEdit* m_stake;
    QLabel* m_currency;
    QCheckBox* m_stakeLimited;
    QCheckBox* m_bankTwice;
};
