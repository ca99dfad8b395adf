#pragma once

#include "ui/settings/Seite.h"

#include <array>

class COberflaeche;
class QCheckBox;
class QFrame;
class QRadioButton;

// "Farben": the backgrounds of the board and the two casino games, the board's pattern and the
// colours for players who see colours differently.
class CFarbenPage : public CSeite {
public:
    CFarbenPage(CKontorixDoc& doc, COberflaeche& ui, QWidget* parent = nullptr);

    QLineEdit* Field(int) const override { return nullptr; }
    // The swatch showing a colour, for a look from the tests.
    QFrame* Swatch(EFarbe which) const { return m_swatches[static_cast<size_t>(which)]; }

private:
    void Fill() override;
    std::optional<CSeitenfehler> Store() override;
    void Choose(EFarbe which);
    void ShowSwatch(EFarbe which);

    COberflaeche& m_ui;
    std::array<QFrame*, 3> m_swatches{};
    std::array<QRadioButton*, kBoardPatterns> m_patterns{};
    QCheckBox* m_colourBlindSafe = nullptr;
    QCheckBox* m_highContrast = nullptr;
};
