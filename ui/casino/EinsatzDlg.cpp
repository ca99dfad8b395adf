/*
 * Builds the stake dialog around a CEinsatz model. The edit starts at the model's default stake,
 * and each change of its text refreshes the at-risk field from the model. OK hands the text to the
 * model's Check, and the dialog closes only when Check accepts it.
 */
#include "ui/casino/EinsatzDlg.h"

#include "core/texts/Fenster.h"
#include "core/texts/Kasino.h"
#include "core/texts/Spielzug.h"
#include "engine/Oberflaeche.h"
#include "ui/app/PlainLabel.h"
#include "ui/casino/KasinoTeile.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using kasino::ReadOnlyField;

CEinsatzDlg::CEinsatzDlg(CKontorixDoc& doc, COberflaeche& ui, QWidget* parent)
    : QDialog(parent), m_model(doc), m_ui(ui) {
    setWindowTitle(Text(doc.LoadText(kOffsetStakeTitle)));

    auto* welcome = PlainLabel(Text(doc.LoadText(kOffsetCasinoWelcome)));
    QFont bold = welcome->font();
    bold.setBold(true);
    welcome->setFont(bold);

    m_edit = new QLineEdit(QString::number(m_model.DefaultStake()));
    m_edit->setAlignment(Qt::AlignRight);
    m_atRisk = ReadOnlyField(m_model.MostPerRoundText(m_edit->text().toStdString()), true);
    // The at-risk text is recomputed on every change, so it always matches what is typed.
    connect(m_edit, &QLineEdit::textChanged, this, [this](const QString& text) {
        m_atRisk->setText(Text(m_model.MostPerRoundText(text.toStdString())));
    });

    auto* question = PlainLabel(Text(doc.LoadText(kOffsetStakeQuestion)));
    // setBuddy ties the label to the edit, so a mnemonic in the label's text moves focus to the
    // edit.
    question->setBuddy(m_edit);
    auto* form = new QFormLayout;
    form->addRow(question, m_edit);
    form->addRow(Text(doc.LoadText(kOffsetStakeAtRisk)), m_atRisk);
    form->addRow(Text(doc.LoadText(kOffsetStakeFunds)), ReadOnlyField(m_model.FundsText(), true));

    auto* buttons = new QDialogButtonBox;
    m_ok = buttons->addButton(Text(doc.LoadText(kOffsetOk)), QDialogButtonBox::AcceptRole);
    // As the default button, OK takes Enter from the edit, and that also runs through Confirm.
    m_ok->setDefault(true);
    buttons->addButton(Text(doc.LoadText(kOffsetCancel)), QDialogButtonBox::RejectRole);
    // accepted goes to Confirm, not to accept, so the model checks the text before the dialog can
    // close.
    connect(buttons, &QDialogButtonBox::accepted, this, &CEinsatzDlg::Confirm);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(welcome);
    layout->addLayout(form);
    layout->addWidget(buttons);
    // With focus and the text selected from the start, the first key typed replaces the default
    // stake.
    m_edit->setFocus();
    m_edit->selectAll();
}

// A refused stake keeps the dialog open with the field ready for another try.
void CEinsatzDlg::Confirm() {
    // m_stake is set only on acceptance, so after Cancel, Stake() still returns 0.
    const CEinsatzPruefung checked = m_model.Check(m_edit->text().toStdString());
    if (!checked.Accepted()) {
        m_ui.ShowMessage(checked.message);
        m_edit->setFocus();
        m_edit->selectAll();
        return;
    }
    m_stake = checked.stake;
    accept();
}
