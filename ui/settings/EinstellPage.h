#pragma once

#include "ui/settings/Seite.h"

#include <array>

class QCheckBox;
class QLineEdit;

// "Einstellungen": the game's switches, the message font and which computer moves are told.
class CEinstellPage : public CSeite {
public:
    explicit CEinstellPage(CKontorixDoc& doc, QWidget* parent = nullptr);

    QLineEdit* Field(int) const override { return nullptr; }

private:
    void Fill() override;
    std::optional<CSeitenfehler> Store() override;
    void ChooseFont();
    void ShowFont();

    std::array<QCheckBox*, 4> m_switches{};
    std::array<QCheckBox*, 5> m_messages{};
    QLineEdit* m_font;
};
