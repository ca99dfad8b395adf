/*
 * Shows the start field's transfer: InterestNotice turns the player, bonus and interest into ready
 * texts and a picture, which the dialog places as three read-only fields beside the picture, with
 * a single OK button.
 */
#include "ui/dialogs/ZinsenDlg.h"

#include "core/texts/Fenster.h"
#include "models/Zinsen.h"
#include "ui/app/DialogButtons.h"
#include "ui/app/Text.h"
#include "ui/board/Bilder.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Out of the tab order, so keyboard focus stays on OK.
QLineEdit* ShownField(const std::string& text, Qt::Alignment alignment) {
    auto* field = new QLineEdit(Text(text));
    field->setReadOnly(true);
    field->setFocusPolicy(Qt::NoFocus);
    field->setAlignment(alignment);
    return field;
}

} // namespace

CZinsenDlg::CZinsenDlg(const CKontorixDoc& doc, int player, int bonus, int interest,
                       QWidget* parent)
    : QDialog(parent) {
    // All formatting is the model's; the dialog only places its strings.
    const CZinsen notice = InterestNotice(doc, player, bonus, interest);
    setWindowTitle(Text(doc.LoadText(kOffsetInterestTitle)));

    auto* box = new QGroupBox(Text(doc.LoadText(kOffsetTransfers)));
    auto* form = new QFormLayout;
    form->addRow(Text(doc.LoadText(kOffsetRecipient)), ShownField(notice.recipient, Qt::AlignLeft));
    form->addRow(Text(doc.LoadText(kOffsetStartBonusLabel)),
                 ShownField(notice.bonus, Qt::AlignRight));
    form->addRow(Text(doc.LoadText(kOffsetDepositInterestLabel)),
                 ShownField(notice.interest, Qt::AlignRight));
    auto* picture = new CBild;
    picture->setFixedSize(96, 96);
    // Hidden when the picture cannot be loaded.
    picture->setVisible(picture->Load(doc, notice.picture));
    auto* row = new QHBoxLayout(box);
    row->addLayout(form, 1);
    row->addWidget(picture, 0, Qt::AlignTop);

    const auto [buttons, ok] = OkButtons(*this, doc, EAbbrechen::No);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(box);
    layout->addWidget(buttons);
    ok->setFocus();
}
