#include "ui/dialogs/SpielerInfoDlg.h"

#include "core/KontorixDoc.h"
#include "core/texts/Fenster.h"
#include "models/Anzeige.h"
#include "ui/app/Text.h"
#include "ui/board/Bilder.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLineEdit* ReadOnly(const std::string& text) {
    auto* edit = new QLineEdit(Text(text));
    edit->setReadOnly(true);
    return edit;
}

QGroupBox* PlayerBlock(const CKontorixDoc& doc, const CSpieler& p) {
    auto* block = new QGroupBox(Text(doc.LoadText(PlayerHeadingOffset(p.index))) +
                                QStringLiteral(": ") + Text(p.name));
    auto* portrait = new CBild;
    portrait->setFixedSize(72, 72);
    portrait->setVisible(portrait->Load(doc, p.pictureFile));
    auto* form = new QFormLayout;
    form->addRow(Text(doc.LoadText(kOffsetDepositLabel)),
                 ReadOnly(doc.FormatMoney(p.fixedDeposit)));
    form->addRow(Text(doc.LoadText(kOffsetWealthLabel)), ReadOnly(doc.FormatMoney(p.wealth)));
    auto* insurances = new QListWidget;
    for (const auto& line : InsuranceLines(doc, p.index))
        insurances->addItem(Text(line));
    insurances->setMinimumHeight(70);
    form->addRow(Text(doc.LoadText(kOffsetInsurancesLabel)), insurances);
    auto* row = new QHBoxLayout(block);
    row->addWidget(portrait, 0, Qt::AlignTop);
    row->addLayout(form, 1);
    return block;
}

} // namespace

CSpielerInfoDlg::CSpielerInfoDlg(CKontorixDoc& doc, QWidget* parent)
    : QDialog(parent), m_doc(doc), m_previousHelpContext(doc.helpContext) {
    doc.helpContext = kHelpContext;
    setWindowTitle(Text(doc.LoadText(kOffsetPlayerInfoTitle)));
    auto* grid = new QGridLayout;
    for (const CSpieler& p : doc.players)
        grid->addWidget(PlayerBlock(doc, p), p.index / 2, p.index % 2);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(buttons);
    buttons->button(QDialogButtonBox::Ok)->setFocus();
}

CSpielerInfoDlg::~CSpielerInfoDlg() {
    m_doc.helpContext = m_previousHelpContext;
}
