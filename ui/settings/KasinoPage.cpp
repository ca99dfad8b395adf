/*
 * Builds the casino page: a grid of card-value fields with arrows, the default stake with its
 * currency label, and two rule switches. Field numbers 0..kCards-1 are the cards, and kStakeField
 * is the stake. Store collects all of them as text through Field and leaves the checking to
 * CKasinoSeite::Store, whose refusal it returns.
 */
#include "ui/settings/KasinoPage.h"

#include "core/texts/Brett.h"
#include "core/texts/Einstellungen.h"
#include "ui/app/PlainLabel.h"
#include "ui/settings/Drehfeld.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

CKasinoPage::CKasinoPage(CKontorixDoc& doc, QWidget* parent)
    : CSeite(doc, ESeite::Kasino, parent), m_stake(new QLineEdit),
      m_currency(PlainLabel(Text(kOffsetCurrency))),
      m_stakeLimited(new QCheckBox(Text(kOffsetStakeLimitedToCash))),
      m_bankTwice(new QCheckBox(Text(kOffsetBankRollsTwice))) {
    auto* cards = new QGroupBox(Text(kOffsetCardValues));
    auto* grid = new QGridLayout(cards);
    // The cards fill two column groups from top to bottom: with 5 rows, card 7 goes to row 7 % 5 =
    // 2 and starts at column 7 / 5 * 3 = 3.
    constexpr int kRows = CKasinoSeite::kCards / 2;
    for (int i = 0; i < CKasinoSeite::kCards; ++i) {
        // The arrows keep to 0..21, while typing allows up to 999, so the page's check sees values
        // out of range.
        m_cards[i] = new CDrehfeld(0, 21);
        auto* label = PlainLabel(Text(kOffsetFirstCardValueLabel + i));
        label->setBuddy(m_cards[i]);
        const int column = i / kRows * 3;
        grid->addWidget(label, i % kRows, column);
        grid->addWidget(m_cards[i], i % kRows, column + 1);
    }
    // Column 2 stays empty as a gap between the two groups and takes the spare width.
    grid->setColumnMinimumWidth(2, 24);
    grid->setColumnStretch(2, 1);

    auto* rules = new QGroupBox(Text(kOffsetCasinoRules));
    auto* rulesLayout = new QVBoxLayout(rules);
    rulesLayout->addWidget(m_stakeLimited);
    auto* stakeRow = new QHBoxLayout;
    auto* stakeLabel = PlainLabel(Text(kOffsetDefaultStake));
    stakeLabel->setBuddy(m_stake);
    m_stake->setAlignment(Qt::AlignRight);
    stakeRow->addWidget(stakeLabel);
    stakeRow->addWidget(m_stake, 1);
    stakeRow->addWidget(m_currency);
    // The currency label is shown only when CurrencyShown allows it; the stake field keeps its
    // stretch either way.
    m_currency->setVisible(CKasinoSeite::CurrencyShown(doc));
    rulesLayout->addLayout(stakeRow);
    rulesLayout->addWidget(m_bankTwice);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(cards);
    layout->addWidget(rules);
    layout->addStretch(1);
}

QLineEdit* CKasinoPage::Field(int index) const {
    if (index == CKasinoSeite::kStakeField)
        return m_stake;
    // at() throws on an index outside the cards instead of reading past the array.
    return m_cards.at(static_cast<size_t>(index))->Edit();
}

void CKasinoPage::Fill() {
    const CKasinoSeite page = CKasinoSeite::From(m_doc);
    for (int i = 0; i < CKasinoSeite::kCards; ++i)
        m_cards[i]->SetEntry(m_doc.cardValues[i]);
    m_stake->setText(QString::fromStdString(page.numbers[CKasinoSeite::kStakeField]));
    m_stakeLimited->setChecked(page.stakeLimitedToCash);
    m_bankTwice->setChecked(page.bankRollsTwice);
}

std::optional<CSeitenfehler> CKasinoPage::Store() {
    CKasinoSeite page;
    // The loop runs to kCards inclusive; index kCards reaches the stake only when it equals
    // kStakeField.
    for (int i = 0; i <= CKasinoSeite::kCards; ++i)
        page.numbers[i] = Field(i)->text().toStdString();
    page.stakeLimitedToCash = m_stakeLimited->isChecked();
    page.bankRollsTwice = m_bankTwice->isChecked();
    return page.Store(m_doc);
}
