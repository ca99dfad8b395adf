/*
 * Lets the current player move money into and out of a fixed deposit through a CFestgeld model.
 * Both entry fields start at 0, and each edit passes their raw text to Preview, whose fee, new
 * deposit and new cash strings fill the read-only result fields. OK parses both amounts, runs the
 * model's check, may ask the fee question, and closes only when Book succeeds. Each refusal keeps
 * the dialog open with focus on the field to correct.
 */
#include "ui/dialogs/FestgeldDlg.h"

#include "core/texts/Festgeld.h"
#include "engine/Oberflaeche.h"
#include "ui/app/DialogButtons.h"
#include "ui/app/Text.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLineEdit* AmountField(const QString& text, bool readOnly) {
    auto* field = new QLineEdit(text);
    field->setReadOnly(readOnly);
    field->setAlignment(Qt::AlignRight);
    // Read-only amounts are kept out of the tab order.
    if (readOnly)
        field->setFocusPolicy(Qt::NoFocus);
    return field;
}

} // namespace

CFestgeldDlg::CFestgeldDlg(CKontorixDoc& doc, COberflaeche& ui, QWidget* parent)
    : QDialog(parent), m_deposits(doc), m_ui(ui) {
    setWindowTitle(Text(doc.LoadText(kOffsetDepositTitle)));

    auto* balanceBox = new QGroupBox(Text(doc.LoadText(kOffsetDepositBalance)));
    auto* balanceLayout = new QVBoxLayout(balanceBox);
    balanceLayout->addWidget(AmountField(Text(m_deposits.BalanceText()), true));

    auto* transactionBox = new QGroupBox(Text(doc.LoadText(kOffsetTransaction)));
    auto* transaction = new QFormLayout(transactionBox);
    m_payIn = AmountField(QStringLiteral("0"), false);
    m_withdrawal = AmountField(QStringLiteral("0"), false);
    transaction->addRow(Text(doc.LoadText(kOffsetPayInLabel)), m_payIn);
    transaction->addRow(Text(doc.LoadText(kOffsetWithdrawLabel)), m_withdrawal);

    auto* resultBox = new QGroupBox(Text(doc.LoadText(kOffsetAfterTransaction)));
    auto* result = new QFormLayout(resultBox);
    m_fee = AmountField({}, true);
    m_newDeposit = AmountField({}, true);
    m_newCash = AmountField({}, true);
    result->addRow(Text(doc.LoadText(kOffsetWithdrawalFeeLabel)), m_fee);
    result->addRow(Text(doc.LoadText(kOffsetNewDepositLabel)), m_newDeposit);
    result->addRow(Text(doc.LoadText(kOffsetNewCashLabel)), m_newCash);

    QDialogButtonBox* buttons = OkButtons(*this, doc, EAbbrechen::No).box;

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(balanceBox);
    layout->addWidget(transactionBox);
    layout->addWidget(resultBox);
    layout->addWidget(buttons);

    connect(m_payIn, &QLineEdit::textChanged, this, &CFestgeldDlg::UpdatePreview);
    connect(m_withdrawal, &QLineEdit::textChanged, this, &CFestgeldDlg::UpdatePreview);
    // Fills the result fields for the starting zeros before any edit.
    UpdatePreview();
    m_payIn->setFocus();
    // Selected so the first key typed replaces the 0.
    m_payIn->selectAll();
}

void CFestgeldDlg::UpdatePreview() {
    const CFestgeldvorschau preview =
        m_deposits.Preview(m_payIn->text().toStdString(), m_withdrawal->text().toStdString());
    m_fee->setText(Text(preview.fee));
    m_newDeposit->setText(Text(preview.deposit));
    m_newCash->setText(Text(preview.cash));
}

// Shows the model's message, then returns focus with the text selected so it can be retyped.
void CFestgeldDlg::Refuse(const std::string& message, QLineEdit* field) {
    m_ui.ShowMessage(message);
    field->setFocus();
    field->selectAll();
}

void CFestgeldDlg::accept() {
    // Pay-in is parsed first, so when both fields are unreadable only its message appears; an
    // empty value means the text was not read.
    const CZahleingabe payIn = m_deposits.ReadAmount(m_payIn->text().toStdString());
    if (!payIn.value)
        return Refuse(payIn.message, m_payIn);
    const CZahleingabe withdrawal = m_deposits.ReadAmount(m_withdrawal->text().toStdString());
    if (!withdrawal.value)
        return Refuse(withdrawal.message, m_withdrawal);
    const CFestgeldpruefung check = m_deposits.Check(*payIn.value, *withdrawal.value);
    // Only the withdrawal-above-deposit refusal points at the withdrawal field; every other
    // refusal returns to the pay-in.
    if (check.refusal)
        return Refuse(check.refusal.text, check.refusal.offset == kOffsetWithdrawalAboveDeposit
                                              ? m_withdrawal
                                              : m_payIn);
    // An empty question means no fee applies; answering no leaves the dialog open on the
    // withdrawal.
    if (!check.feeQuestion.empty() && !m_ui.AskYesNo(check.feeQuestion)) {
        m_withdrawal->setFocus();
        m_withdrawal->selectAll();
        return;
    }
    // If Book fails, the dialog stays open without a further message.
    if (m_deposits.Book(*payIn.value, *withdrawal.value))
        QDialog::accept();
}
