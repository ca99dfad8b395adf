/*
 * Edits one shop's price and yield entries in a grid with one row per level. Prices sit in column
 * 1 and yields in column 2. A read-only visit fee in column 3 is recomputed from the entries
 * whenever a yield changes. CPreise supplies the starting texts, computes the fees, checks the
 * entries and writes them. accept applies the entries only when Check names no bad entry;
 * otherwise it shows Check's message and selects the offending field.
 */
#include "ui/dialogs/PreiseDlg.h"

#include "core/texts/Brett.h"
#include "core/texts/Fenster.h"
#include "core/texts/Zusammenstellen.h"
#include "engine/Oberflaeche.h"
#include "ui/app/DialogButtons.h"
#include "ui/app/PlainLabel.h"
#include "ui/app/Text.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CPreiseDlg::CPreiseDlg(CKontorixDoc& doc, int field, COberflaeche& ui, QWidget* parent)
    : QDialog(parent), m_doc(doc), m_prices(doc, field), m_ui(ui) {
    setWindowTitle(Text(doc.LoadText(kOffsetPricesTitle)));

    auto* group = new QGroupBox(Text(doc.LoadText(kOffsetPricesInTaler)));
    auto* grid = new QGridLayout(group);
    auto* priceHeading = PlainLabel(Text(doc.LoadText(kOffsetPrice)));
    auto* yieldHeading = PlainLabel(Text(doc.LoadText(kOffsetYield)));
    grid->addWidget(priceHeading, 0, 1, Qt::AlignRight);
    grid->addWidget(yieldHeading, 0, 2, Qt::AlignRight);
    // What a visit costs at each level, so nobody has to add up the yields.
    grid->addWidget(PlainLabel(Text(doc.LoadText(kOffsetProceeds))), 0, 3, Qt::AlignRight);
    const CPreise::CEintraege values = m_prices.Entries();
    for (int i = 0; i < CPreise::kEntries; ++i) {
        auto* entry = new QLineEdit(Text(values[i]));
        entry->setAlignment(Qt::AlignRight);
        // Room for the largest number the entry takes.
        entry->setMinimumWidth(
            entry->fontMetrics().horizontalAdvance(QStringLiteral("2147483647")) + 16);
        m_entries[i] = entry;
        // With six levels, entry 8 is level 2, so it lands on grid row 3 in the yield column 2.
        // Row 0 holds the headings.
        const int level = i % kLevelCount;
        grid->addWidget(entry, level + 1, i < kLevelCount ? 1 : 2);
        // Only yield entries are connected, so editing a price leaves the fee column as it was.
        if (i >= kLevelCount)
            connect(entry, &QLineEdit::textChanged, this, &CPreiseDlg::ShowFees);
    }
    for (int level = 0; level < kLevelCount; ++level) {
        auto* label = PlainLabel(Text(doc.LoadText(LevelNameOffset(level))));
        // Each level label's buddy is that level's price entry, so the label's mnemonic jumps
        // there.
        label->setBuddy(m_entries[level]);
        grid->addWidget(label, level + 1, 0);
        auto* fee = new QLineEdit;
        fee->setReadOnly(true);
        // The fee fields are read-only and take no focus, so Tab passes over them.
        fee->setFocusPolicy(Qt::NoFocus);
        fee->setAlignment(Qt::AlignRight);
        fee->setMinimumWidth(m_entries[level]->minimumWidth());
        grid->addWidget(fee, level + 1, 3);
        m_fees[level] = fee;
    }
    for (int column = 1; column <= 3; ++column)
        grid->setColumnStretch(column, 1);
    // This call must come after both loops, since ShowFees reads every entry and writes every fee
    // field.
    ShowFees();

    QDialogButtonBox* buttons = OkButtons(*this, doc, EAbbrechen::Yes).box;

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // All prices first, then all yields, as the model counts them.
    for (int i = 1; i < CPreise::kEntries; ++i)
        setTabOrder(m_entries[i - 1], m_entries[i]);
    // The first price starts selected, so typing replaces it.
    m_entries[0]->setFocus();
    m_entries[0]->selectAll();
}

CPreise::CEintraege CPreiseDlg::Entries() const {
    CPreise::CEintraege entries;
    for (int i = 0; i < CPreise::kEntries; ++i)
        entries[i] = m_entries[i]->text().toStdString();
    return entries;
}

void CPreiseDlg::ShowFees() {
    const auto fees = m_prices.Fees(Entries());
    for (int level = 0; level < kLevelCount; ++level)
        m_fees[level]->setText(fees[level] ? Text(m_doc.FormatMoney(*fees[level])) : QString());
}

void CPreiseDlg::accept() {
    const CPreise::CEintraege entries = Entries();
    // badEntry indexes m_entries in the same order Entries produced, so it can be used directly to
    // focus the field.
    if (const CPreise::CPruefung check = m_prices.Check(entries); check.badEntry) {
        m_ui.ShowMessage(check.message);
        QLineEdit* bad = m_entries[*check.badEntry];
        bad->setFocus();
        bad->selectAll();
        return;
    }
    // Apply runs only after the check passes, and the dialog closes only afterwards.
    m_prices.Apply(entries);
    QDialog::accept();
}
