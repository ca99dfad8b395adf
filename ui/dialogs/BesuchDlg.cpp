#include "ui/dialogs/BesuchDlg.h"

#include "core/texts/Fenster.h"
#include "core/texts/Festgeld.h"
#include "core/texts/Versicherung.h"
#include "engine/Oberflaeche.h"
#include "ui/app/PlainLabel.h"
#include "ui/app/Text.h"
#include "ui/board/Bilder.h"
#include "ui/dialogs/FestgeldDlg.h"
#include "ui/dialogs/NachrichtDlg.h"
#include "ui/dialogs/VersicherungDlg.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

QLineEdit* AmountField(const std::string& amount) {
    auto* field = new QLineEdit(Text(amount));
    field->setReadOnly(true);
    field->setAlignment(Qt::AlignRight);
    return field;
}

CBild* Picture(const CKontorixDoc& doc, const std::string& file, QSize size) {
    auto* picture = new CBild;
    picture->setFixedSize(size);
    // An empty frame keeps the row in line when a picture is missing.
    picture->Load(doc, file);
    return picture;
}

} // namespace

CBesuchDlg::CBesuchDlg(CKontorixDoc& doc, int field, COberflaeche& ui, QWidget* parent)
    : QDialog(parent), m_doc(doc), m_visit(doc, field), m_ui(ui) {
    setWindowTitle(Text(doc.LoadText(kOffsetVisitTitle)));
    const QSize portrait(96, 96);

    // Read across, the top row is a sentence: visitor, visits, owner, in, shop.
    auto* people = new QGridLayout;
    const auto name = [&](const std::string& text, int column) {
        auto* label = PlainLabel(Text(text));
        label->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        people->addWidget(label, 0, column);
    };
    const auto word = [&](int offset, int column) {
        auto* label = PlainLabel(Text(doc.LoadText(offset)));
        label->setAlignment(Qt::AlignCenter);
        people->addWidget(label, 1, column);
    };
    name(m_visit.Visitor().name, 0);
    people->addWidget(Picture(doc, m_visit.Visitor().pictureFile, portrait), 1, 0,
                      Qt::AlignHCenter | Qt::AlignBottom);
    word(kOffsetVisits, 1);
    name(m_visit.OwnerName(), 2);
    people->addWidget(Picture(doc, m_visit.OwnerPicture(), portrait), 1, 2,
                      Qt::AlignHCenter | Qt::AlignBottom);
    word(kOffsetVisitIn, 3);
    name(doc.FieldName(m_visit.Shop().index), 4);
    people->addWidget(Picture(doc, FieldPictureFile(m_visit.Shop().index), QSize(160, 120)), 1, 4,
                      Qt::AlignHCenter | Qt::AlignBottom);
    people->setHorizontalSpacing(12);

    auto* fee = AmountField(m_visit.Fee());
    fee->setFont(MessageFont(doc));
    fee->setFocusPolicy(Qt::NoFocus);
    // Read-only rather than disabled: greyed out, the amount the visit turns on is hard to read.
    m_raisable = AmountField(m_visit.Raisable());
    m_raisable->setFocusPolicy(Qt::NoFocus);
    auto* amounts = new QFormLayout;
    amounts->addRow(Text(doc.LoadText(kOffsetHasToPay)), fee);
    amounts->addRow(Text(doc.LoadText(kOffsetCanBeRaised)), m_raisable);

    // What can still raise money on the left, closing on the right.
    auto* deposits = new QPushButton(Text(doc.LoadText(kOffsetDepositButton)));
    auto* insurances = new QPushButton(Text(doc.LoadText(kOffsetInsuranceButton)));
    auto* ok = new QPushButton(Text(doc.LoadText(kOffsetOk)));
    deposits->setEnabled(m_visit.DepositEnabled());
    insurances->setEnabled(m_visit.InsuranceEnabled());
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(deposits, &QPushButton::clicked, this, &CBesuchDlg::OpenDeposits);
    connect(insurances, &QPushButton::clicked, this, &CBesuchDlg::OpenInsurances);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(people);
    layout->addSpacing(8);
    layout->addLayout(amounts);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(deposits);
    buttons->addWidget(insurances);
    buttons->addStretch();
    buttons->addWidget(ok);
    layout->addLayout(buttons);
    ok->setDefault(true);
    ok->setFocus();

    // The shop's sound once the notice is on screen, so a sound played to its end does not
    // hold the notice back.
    if (m_visit.PlaysSound())
        QTimer::singleShot(0, this, [this] {
            m_ui.PlayWave(m_doc.fieldSounds[m_visit.Shop().index], m_doc.soundPlayFully);
        });
}

void CBesuchDlg::OpenDeposits() {
    CFestgeldDlg(m_doc, m_ui, this).exec();
    ShowRaisable();
}

void CBesuchDlg::OpenInsurances() {
    CVersicherungDlg(m_doc, m_ui, this).exec();
    ShowRaisable();
}

// The panel follows too, so the players see the cash the payment will find.
void CBesuchDlg::ShowRaisable() {
    m_raisable->setText(Text(m_visit.Raisable()));
    m_ui.RefreshPanel();
}
