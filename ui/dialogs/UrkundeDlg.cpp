/*
 * Shows a field's deed as CUrkunde describes it. The deed gives the name and, for a business, the
 * owner, the current fee and a price table, all beside the field picture. The accept button is
 * always present. A decline button appears only when a purchase is offered, and the mark, expand
 * and sell buttons appear as the deed allows. Each action stores its choice and rejects, so the
 * caller reads Result after exec to carry it out. Accepting leaves the choice at None.
 */
#include "ui/dialogs/UrkundeDlg.h"

#include "core/texts/Fenster.h"
#include "engine/Oberflaeche.h"
#include "ui/app/PlainLabel.h"
#include "ui/app/Text.h"
#include "ui/board/Bilder.h"
#include "ui/dialogs/NachrichtDlg.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

QTableWidget* PriceTable(const CUrkunde& deed, const CKontorixDoc& doc) {
    // Each row from Table fills three columns: level name, price and fee.
    const auto rows = deed.Table();
    auto* table = new QTableWidget(static_cast<int>(rows.size()), 3);
    table->setHorizontalHeaderLabels(
        {QString(), Text(doc.LoadText(kOffsetPrice)), Text(doc.LoadText(kOffsetProceeds))});
    table->verticalHeader()->hide();
    table->setAccessibleName(Text(doc.LoadText(kOffsetPrices)));
    // The table is for reading only: it takes no edits, no selection and no focus, so Tab passes
    // over it.
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setFocusPolicy(Qt::NoFocus);
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        table->setItem(r, 0, new QTableWidgetItem(Text(rows[r].level)));
        for (int c = 1; c < 3; ++c) {
            auto* item = new QTableWidgetItem(Text(c == 1 ? rows[r].price : rows[r].fee));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table->setItem(r, c, item);
        }
    }
    table->resizeColumnsToContents();
    table->horizontalHeader()->setStretchLastSection(true);
    // The hidden vertical header still reports the summed row heights. Adding the header height
    // and 4 pixels lets every row show without scrolling.
    table->setMinimumHeight(table->verticalHeader()->length() +
                            table->horizontalHeader()->height() + 4);
    return table;
}

} // namespace

CUrkundeDlg::CUrkundeDlg(CKontorixDoc& doc, int field, EUrkundeModus mode, COberflaeche& ui,
                         QWidget* parent)
    : QDialog(parent), m_deed(doc, field, mode), m_ui(ui) {
    setWindowTitle(Text(m_deed.Title()));
    const bool business = m_deed.IsBusiness();

    auto* info = new QGroupBox(Text(doc.LoadText(kOffsetShopInformation)));
    auto* form = new QFormLayout;
    // This label is a fixed literal, not a text loaded from the document.
    form->addRow(QStringLiteral("Name:"), PlainLabel(Text(m_deed.Name())));
    if (business) {
        form->addRow(Text(doc.LoadText(kOffsetOwner)), PlainLabel(Text(m_deed.Owner())));
        auto* fee = new QLineEdit(Text(m_deed.CurrentFee()));
        fee->setReadOnly(true);
        form->addRow(Text(doc.LoadText(kOffsetFeeNow)), fee);
    }
    auto* picture = new CBild;
    picture->setFixedSize(160, 120);
    picture->setVisible(picture->Load(doc, FieldPictureFile(m_deed.Shop().index)));
    auto* top = new QHBoxLayout;
    top->addLayout(form, 1);
    top->addWidget(picture, 0, Qt::AlignTop);
    auto* infoLayout = new QVBoxLayout(info);
    infoLayout->addLayout(top);
    if (business) {
        infoLayout->addWidget(PlainLabel(Text(doc.LoadText(kOffsetPrices))));
        infoLayout->addWidget(PriceTable(m_deed, doc));
    }

    auto* buttons = new QDialogButtonBox;
    // As the default button, the accept button answers Enter.
    auto* accept = buttons->addButton(Text(m_deed.AcceptText()), QDialogButtonBox::AcceptRole);
    accept->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    // Without a purchase offer there is no decline button, but Escape still rejects and leaves the
    // choice at None.
    if (m_deed.OffersPurchase()) {
        buttons->addButton(Text(m_deed.DeclineText()), QDialogButtonBox::RejectRole);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    }
    if (m_deed.ShowsMark()) {
        auto* mark = buttons->addButton(Text(m_deed.MarkText()), QDialogButtonBox::ActionRole);
        connect(mark, &QPushButton::clicked, this, [this] { Choose(EUrkundenwahl::Mark); });
    }
    if (m_deed.ShowsExpand()) {
        auto* expand =
            buttons->addButton(Text(doc.LoadText(kOffsetExpand)), QDialogButtonBox::ActionRole);
        connect(expand, &QPushButton::clicked, this, [this] { Choose(EUrkundenwahl::Expand); });
    }
    if (m_deed.ShowsSell()) {
        auto* sell =
            buttons->addButton(Text(doc.LoadText(kOffsetSell)), QDialogButtonBox::ActionRole);
        connect(sell, &QPushButton::clicked, this, &CUrkundeDlg::Sell);
    }

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(info);
    layout->addWidget(buttons);
    accept->setFocus();

    // The shop's sound once the deed is on screen, so a sound played to its end does not hold
    // the deed back.
    if (doc.soundOn)
        QTimer::singleShot(0, this, [this, &doc] {
            // The timer is tied to this dialog, so the sound is not started once the dialog is
            // gone. doc is held by reference and must outlive the dialog. fieldSounds is indexed
            // by the shop's field index.
            m_ui.PlayWave(doc.fieldSounds[m_deed.Shop().index], doc.soundPlayFully);
        });
}

// An action closes the deed through the cancel path, so the shop is never bought with it.
void CUrkundeDlg::Choose(EUrkundenwahl choice) {
    // The choice is stored before reject, so Result already holds it when exec returns.
    m_choice = choice;
    reject();
}

void CUrkundeDlg::Sell() {
    // A refusal that converts to true shows its text and leaves the deed open.
    if (const CMeldung refusal = m_deed.SellRefusal()) {
        m_ui.ShowMessage(refusal.text);
        return;
    }
    // Answering no also leaves the deed open with no choice made.
    if (m_ui.AskYesNo(m_deed.SellQuestion()))
        Choose(EUrkundenwahl::Sell);
}
