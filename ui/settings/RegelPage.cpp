/*
 * Builds the rules page: a grid of six text fields for rule values, two spin fields below them,
 * and three checkboxes for the deposit, insurance and disaster functions. Fill copies the game's
 * values into the controls as text. Store gathers them by field index through Field into a
 * CRegelSeite, whose Store writes the game or returns a refusal naming the field it could not
 * take. Field is how the sheet focuses the refused control, so its indices must match the model's.
 */
#include "ui/settings/RegelPage.h"

#include "core/texts/Einstellungen.h"
#include "ui/app/PlainLabel.h"
#include "ui/settings/Drehfeld.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

CRegelPage::CRegelPage(CKontorixDoc& doc, QWidget* parent)
    : CSeite(doc, ESeite::Regeln, parent), m_tripleDoubles(new CDrehfeld(1, 9)),
      m_shopsBeforeBuilding(new CDrehfeld(0, 30)) {
    using R = CRegelSeite;
    // There is one label per text field; the array's size, TripleDoublesRounds, is also the count
    // of m_values.
    const std::array<int, R::TripleDoublesRounds> labels{
        kOffsetKnowledgeBonusLabel, kOffsetInterestRateLabel,    kOffsetInsurancePriceLabel,
        kOffsetWarningsPriceLabel,  kOffsetLargestDisasterLabel, kOffsetWealthCapLabel};
    auto* values = new QGroupBox(Text(kOffsetValueSettings));
    auto* grid = new QGridLayout(values);
    grid->setColumnStretch(1, 1);
    for (size_t i = 0; i < m_values.size(); ++i) {
        m_values[i] = new QLineEdit;
        m_values[i]->setAlignment(Qt::AlignRight);
        auto* label = PlainLabel(Text(labels[i]));
        label->setBuddy(m_values[i]);
        const int row = static_cast<int>(i);
        grid->addWidget(label, row, 0);
        grid->addWidget(m_values[i], row, 1);
    }
    // Unit labels go in the third column of the rows whose index equals the field's index.
    grid->addWidget(PlainLabel(Text(kOffsetPercent)), R::DepositInterest, 2);
    grid->addWidget(PlainLabel(Text(kOffsetTimesSalePrice)), R::InsuranceFactor, 2);

    const std::array<std::pair<int, CDrehfeld*>, 2> spins{
        std::pair{kOffsetTripleDoublesRounds, m_tripleDoubles},
        std::pair{kOffsetShopsBeforeBuilding, m_shopsBeforeBuilding}};
    // The spin rows continue the grid under the value rows, with the label spanning the first two
    // columns and the spin field in the third.
    int row = R::TripleDoublesRounds;
    for (const auto& [offset, spin] : spins) {
        auto* label = PlainLabel(Text(offset));
        label->setBuddy(spin);
        grid->addWidget(label, row, 0, 1, 2);
        grid->addWidget(spin, row, 2);
        ++row;
    }

    auto* functions = new QGroupBox(Text(kOffsetRuleSwitches));
    auto* functionLayout = new QVBoxLayout(functions);
    for (size_t i = 0; i < m_functions.size(); ++i) {
        // The switch captions are consecutive text offsets. Index 0 is deposits, 1 insurance and 2
        // disasters, matching how Fill and Store use them.
        m_functions[i] = new QCheckBox(Text(kOffsetFirstFunctionSwitch + static_cast<int>(i)));
        functionLayout->addWidget(m_functions[i]);
    }

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(values);
    layout->addWidget(functions);
    layout->addStretch(1);
}

QLineEdit* CRegelPage::Field(int index) const {
    if (index == CRegelSeite::TripleDoublesRounds)
        return m_tripleDoubles->Edit();
    if (index == CRegelSeite::ShopsBeforeBuilding)
        return m_shopsBeforeBuilding->Edit();
    // Any other index must be below the count of m_values, or at throws std::out_of_range.
    return m_values.at(static_cast<size_t>(index));
}

void CRegelPage::Fill() {
    const CRegelSeite page = CRegelSeite::From(m_doc);
    for (size_t i = 0; i < m_values.size(); ++i)
        m_values[i]->setText(QString::fromStdString(page.numbers[i]));
    m_tripleDoubles->SetEntry(m_doc.roundsAfterTripleDoubles);
    m_shopsBeforeBuilding->SetEntry(m_doc.shopsSoldBeforeBuilding);
    m_functions[0]->setChecked(page.depositsOn);
    m_functions[1]->setChecked(page.insuranceOn);
    m_functions[2]->setChecked(page.disastersOn);
}

std::optional<CSeitenfehler> CRegelPage::Store() {
    CRegelSeite page;
    // Every index below kFields goes through Field, so the spin fields are read from their edits'
    // text like the others.
    for (int i = 0; i < CRegelSeite::kFields; ++i)
        page.numbers[i] = Field(i)->text().toStdString();
    page.depositsOn = m_functions[0]->isChecked();
    page.insuranceOn = m_functions[1]->isChecked();
    page.disastersOn = m_functions[2]->isChecked();
    // A refusal returned here keeps the page open, since Leave hands it on to the sheet.
    return page.Store(m_doc);
}
