/*
 * Builds the insurance dialog on a CVersicherung model: a chain chooser, a list of insured and a
 * list of uninsured kinds, each with its button, and read-only price and cash fields. Every change
 * goes through Refresh, which asks the model for the state, refills both lists and stores the kind
 * behind each row in m_insuredKinds and m_notInsuredKinds. Buttons and double clicks turn the
 * selected row back into a kind, hand it to the model, and Booked shows the answer and redraws
 * only when the booking was done.
 */
#include "ui/dialogs/VersicherungDlg.h"

#include "core/texts/Versicherung.h"
#include "engine/Oberflaeche.h"
#include "ui/app/DialogButtons.h"
#include "ui/app/Text.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// A read-only, right-aligned money field; Refresh fills it.
QLineEdit* AmountField() {
    auto* edit = new QLineEdit;
    edit->setReadOnly(true);
    edit->setAlignment(Qt::AlignRight);
    return edit;
}

// The vector must hold one kind per list row, in row order; Refresh keeps them in step. No current
// row, a row past the vector or an unselected current item gives nullopt, which the model receives
// as no choice. With kinds {0, 3, 5}, a selected row 2 yields 5.
std::optional<int> KindAt(const QListWidget* list, const std::vector<int>& kinds) {
    const int row = list->currentRow();
    if (row < 0 || row >= static_cast<int>(kinds.size()) || !list->currentItem()->isSelected())
        return std::nullopt;
    return kinds[row];
}

// A list at least as wide as the longest name it may come to show, at the font in force: a
// larger desktop font widens it rather than hiding the names' ends.
class CNameList : public QListWidget {
public:
    explicit CNameList(QStringList names) : m_names(std::move(names)) {}

    // Measures every name at the widget's current font and adds both frame sides, twice the
    // spacing, 16 and the scroll bar; a widest name of 150, frame 1, spacing 0 and a 17-wide bar
    // give 150 + 2 + 0 + 16 + 17 = 185, which kMinimumSide raises to 190. The height is always
    // kMinimumSide.
    QSize minimumSizeHint() const override {
        int widest = 0;
        for (const QString& name : m_names)
            widest = std::max(widest, fontMetrics().horizontalAdvance(name));
        // The item's own margins and the scroll bar that a long list shows.
        const int width = widest + 2 * frameWidth() + 2 * spacing() + 16 +
                          verticalScrollBar()->sizeHint().width();
        return {std::max(kMinimumSide, width), kMinimumSide};
    }
    QSize sizeHint() const override { return minimumSizeHint(); }

private:
    static constexpr int kMinimumSide = 190;
    QStringList m_names;
};

// Every kind from 0 to kDisasterCount - 1, so each list is wide enough for any kind it may later
// show.
QStringList KindNames(const CVersicherung& model) {
    QStringList names;
    for (int kind = 0; kind < kDisasterCount; ++kind)
        names << Text(model.KindName(kind));
    return names;
}

} // namespace

CVersicherungDlg::CVersicherungDlg(CKontorixDoc& doc, COberflaeche& ui, QWidget* parent)
    : QDialog(parent), m_doc(doc), m_model(doc), m_ui(ui), m_chains(new QComboBox),
      m_insured(new CNameList(KindNames(m_model))), m_notInsured(new CNameList(KindNames(m_model))),
      m_cancel(new QPushButton(Text(doc.LoadText(kOffsetCancelInsurance)))),
      m_takeOut(new QPushButton(Text(doc.LoadText(kOffsetTakeOutInsurance)))),
      m_price(AmountField()), m_cash(AmountField()) {
    setWindowTitle(Text(doc.LoadText(kOffsetInsuranceTitle)));
    m_chains->setObjectName(QStringLiteral("chains"));
    m_insured->setObjectName(QStringLiteral("insured"));
    m_notInsured->setObjectName(QStringLiteral("notInsured"));
    m_price->setObjectName(QStringLiteral("price"));
    m_cash->setObjectName(QStringLiteral("cash"));

    // Each item carries its chain number as data, read back in SelectChain; without chains the box
    // and both buttons are disabled.
    for (int chain : m_model.Chains())
        m_chains->addItem(Text(m_model.ChainName(chain)), chain);
    m_chains->setEnabled(!m_model.Chains().empty());
    auto* chainBox = new QGroupBox(Text(doc.LoadText(kOffsetInsurancesFor)));
    auto* chainLayout = new QVBoxLayout(chainBox);
    chainLayout->addWidget(m_chains);

    auto* insuredBox = new QGroupBox(Text(doc.LoadText(kOffsetAlreadyTakenOut)));
    auto* insuredLayout = new QVBoxLayout(insuredBox);
    insuredLayout->addWidget(m_insured);
    insuredLayout->addWidget(m_cancel);
    auto* notInsuredBox = new QGroupBox(Text(doc.LoadText(kOffsetNotYetTakenOut)));
    auto* notInsuredLayout = new QVBoxLayout(notInsuredBox);
    notInsuredLayout->addWidget(m_notInsured);
    notInsuredLayout->addWidget(m_takeOut);
    m_insured->setAccessibleName(insuredBox->title());
    m_notInsured->setAccessibleName(notInsuredBox->title());
    auto* lists = new QHBoxLayout;
    lists->addWidget(insuredBox);
    lists->addWidget(notInsuredBox);

    auto* amounts = new QFormLayout;
    amounts->addRow(Text(doc.LoadText(kOffsetInsuranceCosts)), m_price);
    amounts->addRow(Text(doc.LoadText(kOffsetCashLabel)), m_cash);

    QDialogButtonBox* buttons = OkButtons(*this, doc, EAbbrechen::No).box;

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(chainBox);
    layout->addLayout(lists);
    layout->addLayout(amounts);
    layout->addWidget(buttons);

    // Without autoDefault these buttons never take Return, which stays with the dialog's own
    // button box.
    for (QPushButton* b : {m_cancel, m_takeOut}) {
        b->setAutoDefault(false);
        b->setEnabled(!m_model.Chains().empty());
    }
    // Connected only after the box was filled, so adding items does not call SelectChain; the
    // Refresh below draws the first state.
    connect(m_chains, &QComboBox::currentIndexChanged, this, &CVersicherungDlg::SelectChain);
    connect(m_takeOut, &QPushButton::clicked, this, &CVersicherungDlg::TakeOut);
    connect(m_cancel, &QPushButton::clicked, this, &CVersicherungDlg::Cancel);
    connect(m_notInsured, &QListWidget::itemDoubleClicked, this, &CVersicherungDlg::TakeOut);
    connect(m_insured, &QListWidget::itemDoubleClicked, this, &CVersicherungDlg::Cancel);
    Refresh();
    m_chains->setFocus();
}

// The lambda holds its own copy of the text, since message is gone before the timer fires.
int CVersicherungDlg::exec() {
    // Told once the empty dialog is on screen, so the notice stands in front of it.
    if (const CMeldung message = m_model.OpeningMessage())
        QTimer::singleShot(0, this, [this, text = message.text] { m_ui.ShowMessage(text); });
    return QDialog::exec();
}

// A negative index, as from an emptied box, leaves the model's chain alone but still redraws.
void CVersicherungDlg::SelectChain(int index) {
    if (index >= 0)
        m_model.SelectChain(m_chains->itemData(index).toInt());
    Refresh();
}

// The kind vectors are replaced together with the rows. The price stays blank while the model has
// no chain; the cash is always shown.
void CVersicherungDlg::Refresh() {
    const CVersicherungsstand state = m_model.Refresh();
    m_insuredKinds = state.insured;
    m_notInsuredKinds = state.notInsured;
    m_insured->clear();
    for (int kind : state.insured)
        m_insured->addItem(Text(m_model.KindName(kind)));
    m_notInsured->clear();
    for (int kind : state.notInsured)
        m_notInsured->addItem(Text(m_model.KindName(kind)));
    // Nothing is selected, so a click on a button without a choice gets the game's hint.
    m_insured->setCurrentRow(-1);
    m_notInsured->setCurrentRow(-1);
    m_price->setText(m_model.Chain() ? Text(m_doc.FormatMoney(state.price)) : QString());
    m_cash->setText(Text(m_doc.FormatMoney(state.cash)));
}

void CVersicherungDlg::TakeOut() {
    Booked(m_model.TakeOut(KindAt(m_notInsured, m_notInsuredKinds)));
}

void CVersicherungDlg::Cancel() {
    Booked(m_model.Cancel(KindAt(m_insured, m_insuredKinds)));
}

// A message shows even when nothing was booked; only a done booking redraws, which also clears the
// selection.
void CVersicherungDlg::Booked(const CErgebnis& result) {
    if (result.message)
        m_ui.ShowMessage(result.message.text);
    if (!result.done)
        return;
    Refresh();
    m_ui.RefreshPanel();
}
