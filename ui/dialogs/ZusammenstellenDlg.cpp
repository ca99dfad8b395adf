/*
 * Builds the setup dialog for one field: owner radios, the field's name and picture, level radios,
 * a button to the prices dialog and OK with Cancel. Each click on a radio goes straight to the
 * CZusammenstellen model through its button group. On OK the model's Confirm is asked first; Apply
 * runs only when no refusal comes back, otherwise the refusal is shown and the dialog stays open.
 */
#include "ui/dialogs/ZusammenstellenDlg.h"

#include "core/texts/Brett.h"
#include "core/texts/Fenster.h"
#include "core/texts/Zusammenstellen.h"
#include "engine/Oberflaeche.h"
#include "ui/app/DialogButtons.h"
#include "ui/app/Text.h"
#include "ui/board/Bilder.h"
#include "ui/dialogs/PreiseDlg.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Levels 0 and 1 are named by their stage; from level 2 on the caption lists every stage built.
int LevelCaptionOffset(int level) {
    // For example, level 3 gives kOffsetStagesUpToGoods + 1.
    return level < 2 ? LevelNameOffset(level) : kOffsetStagesUpToGoods + level - 2;
}

} // namespace

CZusammenstellenDlg::CZusammenstellenDlg(CKontorixDoc& doc, int field, COberflaeche& ui,
                                         QWidget* parent)
    : QDialog(parent), m_doc(doc), m_field(field), m_setup(doc, field), m_ui(ui) {
    setWindowTitle(Text(doc.LoadText(kOffsetSetupTitle)));

    auto* ownerGroup = new QGroupBox(Text(doc.LoadText(kOffsetOwner)));
    auto* ownerLayout = new QVBoxLayout(ownerGroup);
    auto* owners = new QButtonGroup(this);
    // m_owners is indexed by owner + 1, so nobody sits in slot 0 and the players follow.
    for (int owner = kNobody; owner < kPlayerCount; ++owner) {
        auto* radio = new QRadioButton(
            Text(owner == kNobody ? doc.LoadText(kOffsetNobody) : doc.players[owner].name));
        radio->setChecked(owner == m_setup.Owner());
        // An owner the model rejects stays visible but cannot be picked; the current owner is
        // checked even then.
        radio->setEnabled(m_setup.OwnerSelectable(owner));
        // The button group's own ids start at -1, so the radio carries its owner shifted.
        owners->addButton(radio, owner + 1);
        ownerLayout->addWidget(radio);
        m_owners[owner + 1] = radio;
    }
    ownerLayout->addStretch();
    connect(owners, &QButtonGroup::idClicked, this,
            [this](int id) { m_setup.SelectOwner(id - 1); });

    auto* shopGroup = new QGroupBox(Text(doc.LoadText(kOffsetShopGroup)));
    auto* name = new QLineEdit(Text(doc.FieldName(field)));
    name->setReadOnly(true);
    name->setFocusPolicy(Qt::NoFocus);
    auto* picture = new CBild;
    picture->setFixedSize(160, 120);
    picture->setVisible(picture->Load(doc, FieldPictureFile(field)));
    auto* shopLayout = new QVBoxLayout(shopGroup);
    shopLayout->addWidget(name);
    shopLayout->addWidget(picture, 0, Qt::AlignHCenter);
    shopLayout->addStretch();

    auto* levelGroup = new QGroupBox(Text(doc.LoadText(kOffsetLevelGroup)));
    auto* levelLayout = new QVBoxLayout(levelGroup);
    auto* levels = new QButtonGroup(this);
    // Here each id is the level itself, so no shift is needed.
    for (int level = 0; level < kLevelCount; ++level) {
        auto* radio = new QRadioButton(Text(doc.LoadText(LevelCaptionOffset(level))));
        radio->setChecked(level == m_setup.Level());
        levels->addButton(radio, level);
        levelLayout->addWidget(radio);
        m_levels[level] = radio;
    }
    connect(levels, &QButtonGroup::idClicked, this,
            [this](int level) { m_setup.SelectLevel(level); });

    m_pricesButton = new QPushButton(Text(doc.LoadText(kOffsetPricesAndYields)));
    m_pricesButton->setAutoDefault(false);
    connect(m_pricesButton, &QPushButton::clicked, this, &CZusammenstellenDlg::EditPrices);
    QDialogButtonBox* buttons = OkButtons(*this, doc, EAbbrechen::Yes).box;

    auto* top = new QHBoxLayout;
    top->addWidget(ownerGroup, 1);
    top->addWidget(shopGroup, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_pricesButton);
    bottom->addStretch();
    bottom->addWidget(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(levelGroup);
    layout->addLayout(bottom);
    // The dialog keeps its layout's size and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Focus starts on the current owner's radio when it can be chosen, otherwise on the current
    // level's; both indices come from the model.
    if (QRadioButton* first = m_owners[m_setup.Owner() + 1]; first->isEnabled())
        first->setFocus();
    else
        m_levels[m_setup.Level()]->setFocus();
}

// The prices and yields take effect at once, whether this dialog is accepted or not.
void CZusammenstellenDlg::EditPrices() {
    // Modal over this dialog; its result is not used.
    CPreiseDlg prices(m_doc, m_field, m_ui, this);
    prices.exec();
}

void CZusammenstellenDlg::accept() {
    // The choices stay as they are, so the user can change them and press OK again.
    if (const CMeldung refusal = m_setup.Confirm()) {
        m_ui.ShowMessage(refusal.text);
        return;
    }
    m_setup.Apply();
    QDialog::accept();
}
