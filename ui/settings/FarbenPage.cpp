/*
 * Builds the colour page: three background swatches with change buttons, one radio button per
 * board pattern, and two readability switches. The swatches are not part of Fill and Store: Choose
 * writes a colour through ChooseColour at once and redraws its swatch, so the constructor paints
 * them once and nothing reloads them. Fill and Store handle only the pattern and the two switches.
 * Patterns are numbered from 1, and 0 means that none is checked.
 */
#include "ui/settings/FarbenPage.h"

#include "core/texts/Dateien.h"
#include "core/texts/Einstellungen.h"
#include "engine/Oberflaeche.h"
#include "ui/app/PlainLabel.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

CFarbenPage::CFarbenPage(CKontorixDoc& doc, COberflaeche& ui, QWidget* parent)
    : CSeite(doc, ESeite::Farben, parent), m_ui(ui) {
    auto* colours = new QGroupBox(Text(kOffsetBackgroundColours));
    auto* grid = new QGridLayout(colours);
    grid->setColumnStretch(1, 1);
    // The labels are in EFarbe order, because the loop casts the index 0..2 to EFarbe.
    const std::array<int, 3> labels{kOffsetBoardColourLabel, kOffsetCardGameColourLabel,
                                    kOffsetDiceGameColourLabel};
    for (int i = 0; i < 3; ++i) {
        const auto which = static_cast<EFarbe>(i);
        auto* swatch = new QFrame;
        swatch->setFrameStyle(QFrame::Box | QFrame::Plain);
        swatch->setMinimumSize(80, 22);
        swatch->setAutoFillBackground(true);
        m_swatches[i] = swatch;
        auto* change = new QPushButton(Text(kOffsetChange));
        // which is captured by value, so each button opens the dialog for its own colour.
        connect(change, &QPushButton::clicked, this, [this, which] { Choose(which); });
        auto* label = PlainLabel(Text(labels[i]));
        label->setBuddy(change);
        grid->addWidget(label, i, 0);
        grid->addWidget(swatch, i, 1);
        grid->addWidget(change, i, 2);
    }

    auto* patterns = new QGroupBox(Text(kOffsetBoardPattern));
    auto* patternLayout = new QVBoxLayout(patterns);
    auto* group = new QButtonGroup(this);
    for (int i = 0; i < kBoardPatterns; ++i) {
        m_patterns[i] = new QRadioButton(Text(kOffsetFirstPatternName + i));
        // The group makes the radio buttons exclusive; their ids run from 1, like the pattern
        // numbers in Fill and Store.
        group->addButton(m_patterns[i], i + 1);
        patternLayout->addWidget(m_patterns[i]);
    }

    auto* readability = new QGroupBox(Text(kOffsetReadability));
    auto* readabilityLayout = new QVBoxLayout(readability);
    m_colourBlindSafe = new QCheckBox(Text(kOffsetColourBlindSafe));
    m_highContrast = new QCheckBox(Text(kOffsetHighContrastPanel));
    readabilityLayout->addWidget(m_colourBlindSafe);
    readabilityLayout->addWidget(m_highContrast);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(colours);
    layout->addWidget(patterns);
    layout->addWidget(readability);
    layout->addStretch(1);
    // The colours are shown from the start: they are no values the page takes back.
    for (int i = 0; i < 3; ++i)
        ShowSwatch(static_cast<EFarbe>(i));
}

void CFarbenPage::Fill() {
    // A pattern outside the five checks none.
    for (int i = 0; i < kBoardPatterns; ++i)
        m_patterns[i]->setChecked(m_doc.boardPattern == i + 1);
    // Any palette other than ColourBlindSafe leaves the box unchecked; Store writes back only
    // ColourBlindSafe or Game.
    m_colourBlindSafe->setChecked(m_doc.palette == EPalette::ColourBlindSafe);
    m_highContrast->setChecked(m_doc.highContrastPanel);
}

std::optional<CSeitenfehler> CFarbenPage::Store() {
    // With no button checked, 0 is stored: a pattern outside the range, which Fill showed with
    // nothing checked, comes back as 0 and not as its old value.
    int pattern = 0;
    for (int i = 0; i < kBoardPatterns; ++i)
        if (m_patterns[i]->isChecked())
            pattern = i + 1;
    StoreBoardPattern(m_doc, pattern);
    m_doc.palette = m_colourBlindSafe->isChecked() ? EPalette::ColourBlindSafe : EPalette::Game;
    m_doc.highContrastPanel = m_highContrast->isChecked();
    return std::nullopt;
}

void CFarbenPage::ShowSwatch(EFarbe which) {
    // Read from the document, so the swatch shows what ChooseColour stored.
    const CFarbe& c = ColourOf(m_doc, which);
    QFrame* swatch = m_swatches[static_cast<size_t>(which)];
    QPalette palette = swatch->palette();
    // Window is the role that autoFillBackground, set in the constructor, paints.
    palette.setColor(QPalette::Window, QColor(c.r, c.g, c.b));
    swatch->setPalette(palette);
    swatch->update();
}

// Stored and written at once: Cancel on the sheet does not take a chosen colour back.
void CFarbenPage::Choose(EFarbe which) {
    // The dialog starts at black, not at the current colour.
    QColorDialog dialog(Qt::black, this);
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QColor chosen = dialog.selectedColor();
    const bool written = ChooseColour(m_doc, which, {chosen.red(), chosen.green(), chosen.blue()});
    // The swatch is redrawn from the document whether or not the file was written; only a failed
    // write adds the message.
    ShowSwatch(which);
    if (!written)
        m_ui.ShowMessage(m_doc.LoadText(kConfigWriteMessage));
}
