/*
 * Builds the disaster report from the strings DisasterReport returns. The top group holds a
 * picture and read-only facts about the strike. The lower group holds the amount to pay and any
 * further consequences. OK and the insurance button both carry the accept role, so either one
 * accepts. The info button opens the player info dialog modally and leaves this one open. m_help
 * is constructed from the document and kHelpContext before any widget.
 */
#include "ui/dialogs/KatastropheDlg.h"

#include "core/texts/Fenster.h"
#include "core/texts/Versicherung.h"
#include "models/Versicherung.h"
#include "ui/app/Text.h"
#include "ui/app/Wertfeld.h"
#include "ui/board/Bilder.h"
#include "ui/dialogs/SpielerInfoDlg.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The whole sentence stays readable, in whichever language it comes.
QLineEdit* ReadOnly(const char* name, const std::string& text) {
    // Resetting the cursor to position 0 scrolls the field back to its start, so a sentence longer
    // than the field shows its beginning and not its end. The object name tells which report value
    // a field holds, and every consequence field shares the name "consequence".
    auto* edit = new CWertfeld(Text(text));
    edit->setObjectName(QString::fromLatin1(name));
    edit->setCursorPosition(0);
    return edit;
}

} // namespace

CKatastropheDlg::CKatastropheDlg(CKontorixDoc& doc, const CKatastrophe& disaster, bool insured,
                                 QWidget* parent)
    : QDialog(parent), m_help(doc, kHelpContext) {
    const CKatastrophenbericht report = DisasterReport(doc, disaster, insured);
    setWindowTitle(Text(doc.LoadText(kOffsetDisasterTitle)));

    auto* picture = new CBild;
    picture->setFixedSize(96, 96);
    // The current player's picture is shown only when it loads.
    picture->setVisible(picture->Load(doc, doc.Current().miesPictureFile));
    auto* happened = new QGroupBox(Text(doc.LoadText(kOffsetDisasterHappened)));
    auto* facts = new QFormLayout;
    facts->addRow(Text(doc.LoadText(kOffsetPlayerHit)), ReadOnly("player", report.player));
    facts->addRow(Text(doc.LoadText(kOffsetChainHit)), ReadOnly("chain", report.chain));
    facts->addRow(Text(doc.LoadText(kOffsetDisasterDescription)),
                  ReadOnly("description", report.description));
    auto* happenedLayout = new QHBoxLayout(happened);
    happenedLayout->addWidget(picture, 0, Qt::AlignTop);
    happenedLayout->addLayout(facts, 1);

    auto* toDo = new QGroupBox(Text(doc.LoadText(kOffsetWhatToDo)));
    auto* toDoLayout = new QVBoxLayout(toDo);
    auto* amountRow = new QFormLayout;
    QLineEdit* amount = ReadOnly("amount", report.amount);
    if (!report.insured)
        amount->setAlignment(Qt::AlignRight);
    amountRow->addRow(Text(doc.LoadText(kOffsetAmountToPay)), amount);
    toDoLayout->addLayout(amountRow);
    // Only the consequences that follow are listed.
    for (const std::string& consequence : {report.expansionLost, report.sitOut})
        if (!consequence.empty())
            toDoLayout->addWidget(ReadOnly("consequence", consequence));

    auto* buttons = new QDialogButtonBox;
    QPushButton* ok =
        buttons->addButton(Text(doc.LoadText(kOffsetOk)), QDialogButtonBox::AcceptRole);
    QPushButton* insurance = buttons->addButton(Text(doc.LoadText(kOffsetInsuranceButton)),
                                                QDialogButtonBox::AcceptRole);
    QPushButton* info =
        buttons->addButton(Text(doc.LoadText(kOffsetInfo)), QDialogButtonBox::ActionRole);
    // OK closes an insured report too: the insurance pays whichever button closes it.
    insurance->setEnabled(report.insured);
    // An insured report makes the enabled insurance button the default and focused one. An
    // uninsured report disables it and gives that role to OK.
    QPushButton* close = report.insured ? insurance : ok;
    close->setDefault(true);
    // Without auto-default, focus on Info does not take over Enter, so Enter still presses the
    // close button.
    info->setAutoDefault(false);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    // The lambda holds doc by reference, so the document must outlive this dialog. The player info
    // dialog runs modally with this dialog as its parent.
    connect(info, &QPushButton::clicked, this, [this, &doc] { CSpielerInfoDlg(doc, this).exec(); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(happened);
    layout->addWidget(toDo);
    layout->addWidget(buttons);
    close->setFocus();
}
