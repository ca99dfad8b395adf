/*
 * Builds the dialog for expanding a shop from a CAusbau model: the shop's picture and name, the
 * current player's cash and credit limit, and one radio button for each stage to buy and each
 * stage to sell. All radios share one exclusive QButtonGroup whose ids encode the choice. A click
 * passes the decoded choice to the model, and ShowAmount then shows the label and amount the model
 * gives for it.
 */
#include "ui/dialogs/AusbauDlg.h"

#include "core/texts/Brett.h"
#include "core/texts/Kauf.h"
#include "core/texts/Zusammenstellen.h"
#include "ui/app/DialogButtons.h"
#include "ui/app/PlainLabel.h"
#include "ui/app/Text.h"
#include "ui/board/Bilder.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

QLineEdit* ReadOnly(const char* name, const QString& text,
                    Qt::Alignment alignment = Qt::AlignLeft) {
    auto* edit = new QLineEdit(text);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setReadOnly(true);
    edit->setAlignment(alignment);
    return edit;
}

// The button group's ids: QButtonGroup keeps -1 for "no id", so sales get ids above the buys.
constexpr int kSaleId = 10;

// Buys keep their level as id, and a sale of stage k gets kSaleId + k; for example, choice 3 is id
// 3 and choice -2 is id 12.
int IdOf(int choice) {
    return choice > 0 ? choice : kSaleId - choice;
}

// Reverses IdOf: ids above kSaleId are sales, so id 12 gives 10 - 12 = -2; a buy level above
// kSaleId would be read back as a sale.
int ChoiceOf(int id) {
    return id > kSaleId ? kSaleId - id : id;
}

} // namespace

CAusbauDlg::CAusbauDlg(CKontorixDoc& doc, int field, QWidget* parent)
    : QDialog(parent), m_doc(doc), m_model(doc, field), m_radios(new QButtonGroup(this)),
      m_amountLabel(PlainLabel()), m_amount(ReadOnly("amount", {}, Qt::AlignRight)) {
    setWindowTitle(Text(doc.LoadText(kOffsetExpansionTitle)));
    m_amountLabel->setObjectName(QStringLiteral("amountLabel"));
    m_amountLabel->setBuddy(m_amount); // names the amount for a screen reader
    const CFeld& shop = doc.fields[m_model.Field()];
    const CSpieler& player = doc.Current();

    auto* picture = new CBild;
    picture->setFixedSize(160, 120);
    // The picture is shown only when its file loads.
    picture->setVisible(picture->Load(doc, FieldPictureFile(shop.index)));

    auto* shopBox = new QGroupBox(Text(doc.LoadText(kOffsetShopGroup)));
    auto* shopLayout = new QVBoxLayout(shopBox);
    QLineEdit* shopName = ReadOnly("shop", Text(doc.FieldName(shop.index)));
    shopName->setAccessibleName(shopBox->title());
    shopLayout->addWidget(shopName);

    auto* financesBox = new QGroupBox(Text(doc.LoadText(kOffsetYourFinances)));
    auto* finances = new QFormLayout(financesBox);
    finances->addRow(Text(doc.LoadText(kOffsetCashShort)),
                     ReadOnly("cash", Text(doc.FormatMoney(player.cash)), Qt::AlignRight));
    finances->addRow(
        Text(doc.LoadText(kOffsetCreditShort)),
        ReadOnly("credit", Text(doc.FormatMoney(doc.CreditLimit(player.index))), Qt::AlignRight));

    auto* facts = new QVBoxLayout;
    facts->addWidget(shopBox);
    facts->addWidget(financesBox);
    auto* top = new QHBoxLayout;
    top->addWidget(picture, 0, Qt::AlignTop);
    top->addLayout(facts, 1);

    auto* buyBox = new QGroupBox(Text(doc.LoadText(kOffsetIBuy)));
    auto* sellBox = new QGroupBox(Text(doc.LoadText(kOffsetISell)));
    auto* buyLayout = new QVBoxLayout(buyBox);
    auto* sellLayout = new QVBoxLayout(sellBox);
    // Buys come first, then sales, each from level 1 to kTopLevel; radios the model can't take are
    // disabled, and the model's current choice is the checked one.
    for (int sign : {1, -1}) {
        for (int level = 1; level <= kTopLevel; ++level) {
            const int choice = sign * level;
            auto* radio = new QRadioButton(Text(doc.LoadText(LevelNameOffset(level))));
            radio->setEnabled(m_model.CanChoose(choice));
            radio->setChecked(choice == m_model.Choice());
            // One group spans both boxes, so a buy and a sale can't be checked together.
            m_radios->addButton(radio, IdOf(choice));
            (sign > 0 ? buyLayout : sellLayout)->addWidget(radio);
        }
    }
    connect(m_radios, &QButtonGroup::idClicked, this, [this](int id) { Choose(ChoiceOf(id)); });
    auto* choices = new QHBoxLayout;
    choices->addWidget(buyBox);
    choices->addWidget(sellBox);

    auto* amount = new QHBoxLayout;
    amount->addWidget(m_amountLabel);
    amount->addWidget(m_amount, 1);

    QDialogButtonBox* buttons = OkButtons(*this, doc, EAbbrechen::Yes).box;

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(choices);
    layout->addLayout(amount);
    layout->addWidget(buttons);
    // Fills the label and amount for the model's starting choice.
    ShowAmount();
    // With no choice checked, focus is left where Qt puts it.
    if (QAbstractButton* checked = m_radios->checkedButton())
        checked->setFocus();
}

void CAusbauDlg::Choose(int choice) {
    m_model.Choose(choice);
    ShowAmount();
}

void CAusbauDlg::ShowAmount() {
    // The label's text offset comes from the model, so its wording follows the choice.
    m_amountLabel->setText(Text(m_doc.LoadText(m_model.AmountLabel())));
    m_amount->setText(Text(m_doc.FormatMoney(m_model.Amount())));
}
