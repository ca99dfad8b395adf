#pragma once

#include "ui/settings/Seite.h"

#include <array>

class QCheckBox;
class CDrehfeld;

// "Vorgaben": the rule values and the deposit, insurance and disaster functions.
class CRegelPage : public CSeite {
public:
    explicit CRegelPage(CKontorixDoc& doc, QWidget* parent = nullptr);

    QLineEdit* Field(int index) const override;

private:
    void Fill() override;
    std::optional<CSeitenfehler> Store() override;

    std::array<QLineEdit*, CRegelSeite::TripleDoublesRounds> m_values{};
    CDrehfeld* m_tripleDoubles;
    CDrehfeld* m_shopsBeforeBuilding;
    std::array<QCheckBox*, 3> m_functions{};
};
