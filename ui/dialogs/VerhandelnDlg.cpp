/*
 * Shows a trade between proposer and partner, each side with a portrait, its shops and its cash.
 * Below the sides sit an answer label and a reason label, filled by ShowAnswer and ShowReason.
 * NegotiationDisplay(mode) decides whether cash is editable, the accept caption, whether Cancel is
 * shown and the sound. In Information mode the dialog only shows the deal and accepts at once.
 * When cash is editable, each edit reruns CheckLive, which shows each side's complaint from
 * SideProblem under its field. accept then reads both entries, checks them together with
 * CheckTradeAmounts and only then stores them in m_proposerCash and m_partnerCash. Activating a
 * shop opens its deed on top in negotiation mode.
 */
#include "ui/dialogs/VerhandelnDlg.h"

#include "core/texts/Fenster.h"
#include "core/texts/Handel.h"
#include "core/texts/Spielzug.h"
#include "engine/Oberflaeche.h"
#include "models/Zahleingabe.h"
#include "ui/app/DialogButtons.h"
#include "ui/app/PlainLabel.h"
#include "ui/app/Text.h"
#include "ui/app/Wertfeld.h"
#include "ui/board/Bilder.h"
#include "ui/dialogs/NachrichtDlg.h"
#include "ui/dialogs/UrkundeDlg.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <climits>

namespace {

// Each ShopLine text is split at its first tab into a name and a right-aligned value. For example,
// "Mill\t300" gives "Mill" and "300", and a line without a tab leaves the second column empty. The
// shop index goes into the item's user data for ShowDeed.
QTreeWidget* ShopList(const CKontorixDoc& doc, const std::vector<int>& shops) {
    auto* list = new QTreeWidget;
    list->setColumnCount(2);
    list->setHeaderHidden(true);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int shop : shops) {
        const std::string line = ShopLine(doc, shop);
        const auto tab = line.find('\t');
        auto* item = new QTreeWidgetItem(list);
        item->setText(0, Text(line.substr(0, tab)));
        item->setText(1, tab == std::string::npos ? QString() : Text(line.substr(tab + 1)));
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        item->setData(0, Qt::UserRole, shop);
    }
    list->header()->setStretchLastSection(false);
    list->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    list->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    // Every shop in sight up to a whole chain and a bit; longer lists scroll.
    const int count = list->topLevelItemCount();
    // The row height comes from the first row's hint. An empty list falls back to the font height
    // plus 4.
    const int row = count > 0 ? list->sizeHintForRow(0) : list->fontMetrics().height() + 4;
    // Zero to three shops still get three rows, and more than six scroll. With 20-pixel rows and a
    // 1-pixel frame, four shops give 4 × 20 + 2 + 2 = 84 pixels.
    list->setFixedHeight(std::clamp(count, 3, 6) * row + 2 * list->frameWidth() + 2);
    list->setMinimumWidth(320);
    return list;
}

} // namespace

CVerhandelnDlg::CVerhandelnDlg(CKontorixDoc& doc, const CHandel& deal, EVerhandlungsart mode,
                               COberflaeche& ui, QWidget* parent)
    : QDialog(parent), m_doc(doc), m_deal(deal), m_ui(ui), m_help(doc, kHelpContext),
      m_proposerCash(deal.proposerCash), m_partnerCash(deal.partnerCash) {
    const CVerhandlungsanzeige display = NegotiationDisplay(mode);
    // m_editable must be set before the Side calls, because Side chooses the kind of cash field
    // from it.
    m_editable = display.cashEditable;
    m_informs = mode == EVerhandlungsart::Information;
    setWindowTitle(Text(doc.LoadText(kOffsetNegotiationTitle)));

    // Side fills the list, field and problem pointers through its reference parameters, so every
    // use of those members must come after these two calls.
    QWidget* offer = Side(OfferHeading(doc, m_deal), m_deal.proposer, m_deal.offered,
                          m_proposerCash, m_offered, m_proposerField, m_proposerProblem);
    QWidget* request = Side(RequestHeading(doc, m_deal), m_deal.partner, m_deal.requested,
                            m_partnerCash, m_requested, m_partnerField, m_partnerProblem);

    m_reason = PlainLabel();
    m_reason->setWordWrap(true);
    // The reason label stays hidden until ShowReason is given a non-empty text.
    m_reason->hide();
    m_answer = new QLabel;
    m_answer->setWordWrap(true);
    QFont bold = m_answer->font();
    bold.setBold(true);
    m_answer->setFont(bold);
    m_answer->hide();

    auto* buttons = new QDialogButtonBox;
    m_accept =
        buttons->addButton(display.acceptButton != 0 ? Text(doc.LoadText(display.acceptButton))
                                                     : QStringLiteral("&OK"),
                           QDialogButtonBox::AcceptRole);
    m_cancel = buttons->addButton(Text(doc.LoadText(kOffsetCancel)), QDialogButtonBox::RejectRole);
    // A hidden Cancel button still leaves Escape rejecting the dialog.
    m_cancel->setVisible(display.cancelShown);
    // accepted is routed to the checking accept, so the dialog stays open whenever that accept
    // refuses.
    connect(buttons, &QDialogButtonBox::accepted, this, &CVerhandelnDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(offer);
    layout->addWidget(request);
    layout->addWidget(m_answer);
    layout->addWidget(m_reason);
    layout->addWidget(buttons);

    // The tab order runs through the offer side, then the request side, then the buttons.
    setTabOrder(m_offered, m_proposerField);
    setTabOrder(m_proposerField, m_requested);
    setTabOrder(m_requested, m_partnerField);
    setTabOrder(m_partnerField, m_accept);
    setTabOrder(m_accept, m_cancel);
    if (m_editable) {
        connect(m_proposerField, &QLineEdit::textChanged, this, &CVerhandelnDlg::CheckLive);
        connect(m_partnerField, &QLineEdit::textChanged, this, &CVerhandelnDlg::CheckLive);
        m_proposerField->setFocus();
        m_proposerField->selectAll();
    } else if (m_informs) {
        m_accept->setFocus();
    } else {
        m_offered->setFocus();
    }
    if (m_informs) {
        m_accept->setDefault(true);
    } else {
        // Proposing and accepting bind the player: Enter does neither, Escape declines.
        WithoutDefaultButton(*this);
        // This first check shows complaints about the starting amounts. The dialog is not yet
        // visible then, so CheckLive skips its resize.
        CheckLive();
    }

    if (doc.soundOn)
        QTimer::singleShot(0, this, [this, sound = display.sound] {
            // The sound is captured by value, and the timer is tied to this dialog.
            m_ui.PlayWave(m_doc.SoundFile(sound), m_doc.soundPlayFully);
        });
}

QWidget* CVerhandelnDlg::Side(const std::string& heading, int player, const std::vector<int>& shops,
                              int cash, QTreeWidget*& list, QLineEdit*& field, QLabel*& problem) {
    auto* box = new QGroupBox(Text(heading));
    auto* portrait = new CBild;
    portrait->setFixedSize(96, 96);
    // player indexes doc.players, so it must be a valid player index.
    portrait->setVisible(portrait->Load(m_doc, m_doc.players[player].pictureFile));

    list = ShopList(m_doc, shops);
    list->setAccessibleName(Text(heading));
    // A double click or Enter: the list is read without a mouse as well.
    connect(list, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* item) { ShowDeed(item->data(0, Qt::UserRole).toInt()); });

    // A shown amount keeps the width it needs at any font; a typed one takes the row's rest.
    field = m_editable ? new QLineEdit : new CWertfeld;
    field->setFont(MessageFont(m_doc));
    field->setAlignment(Qt::AlignRight);
    field->setReadOnly(!m_editable);
    // An editable field holds the bare number, for example 1500, so ReadNumberEntry can read it
    // back. A shown field holds the formatted money text.
    field->setText(m_editable ? QString::number(cash) : Text(m_doc.FormatMoney(cash)));
    auto* label = PlainLabel(Text(m_doc.LoadText(kOffsetAlsoCash)));
    label->setBuddy(field);
    // Both sides have a cash field of the same label: the side tells them apart.
    field->setAccessibleDescription(Text(heading));
    auto* cashRow = new QHBoxLayout;
    cashRow->addWidget(label);
    cashRow->addWidget(field, 1);

    problem = PlainLabel();
    problem->setWordWrap(true);
    QPalette warning = problem->palette();
    warning.setColor(QPalette::WindowText, Qt::darkRed);
    // The complaint is drawn in dark red through the label's palette.
    problem->setPalette(warning);
    problem->hide();

    auto* column = new QVBoxLayout;
    column->addWidget(list, 1);
    column->addLayout(cashRow);
    column->addWidget(problem);
    auto* row = new QHBoxLayout(box);
    row->addWidget(portrait, 0, Qt::AlignTop);
    row->addLayout(column, 1);
    return box;
}

void CVerhandelnDlg::ShowReason(const std::string& reason) {
    m_reason->setText(Text(reason));
    m_reason->setVisible(!reason.empty());
}

void CVerhandelnDlg::ShowAnswer(bool accepted) {
    m_answer->setText(Text(ProposalAnswerText(m_doc, m_deal, accepted)));
    m_answer->show();
}

CMeldung CVerhandelnDlg::SideProblem(bool proposerSide) const {
    // Shown amounts are checked from the deal itself. Each side is checked alone with the other
    // side's cash at 0, so a complaint concerns only that side.
    if (!m_editable)
        return proposerSide ? CheckTradeAmounts(m_doc, m_deal, m_deal.proposerCash, 0)
                            : CheckTradeAmounts(m_doc, m_deal, 0, m_deal.partnerCash);
    const QLineEdit* field = proposerSide ? m_proposerField : m_partnerField;
    const CZahleingabe entry =
        ReadNumberEntry(field->text().toStdString(), 0, INT_MAX, m_doc.languageBase);
    if (!entry.value)
        return FixedMessage(entry.message);
    return proposerSide ? CheckTradeAmounts(m_doc, m_deal, *entry.value, 0)
                        : CheckTradeAmounts(m_doc, m_deal, 0, *entry.value);
}

// Each side learns while typing whether its amount can be raised, so OK holds no surprise.
void CVerhandelnDlg::CheckLive() {
    for (const bool proposerSide : {true, false}) {
        QLabel* problem = proposerSide ? m_proposerProblem : m_partnerProblem;
        const CMeldung complaint = SideProblem(proposerSide);
        problem->setText(GameText(complaint.text));
        // The text is always replaced, even by an empty one, but the label shows only when a
        // complaint exists.
        problem->setVisible(static_cast<bool>(complaint));
    }
    // A complaint that appears takes its room; the dialog grows rather than squeeze the lists.
    if (!isVisible())
        return;
    layout()->activate();
    // The height comes from the height-for-width measure when the layout offers one, so wrapped
    // complaints count. The dialog only grows here and never shrinks.
    const int needed = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width())
                                                     : layout()->totalSizeHint().height();
    if (needed > height())
        resize(width(), needed);
}

void CVerhandelnDlg::ShowDeed(int field) {
    // The deed's choice is not read, so deed actions have no effect on the trade.
    CUrkundeDlg deed(m_doc, field, EUrkundeModus::Negotiation, m_ui, this);
    deed.exec();
}

void CVerhandelnDlg::Refuse(QLineEdit* field, const std::string& text) {
    m_ui.ShowMessage(text);
    // Focus moves only to an editable field, since a shown amount cannot be corrected here.
    if (m_editable) {
        field->setFocus();
        field->selectAll();
    }
}

void CVerhandelnDlg::accept() {
    // Between computers the deal is only shown; nobody here could change its amounts.
    if (m_informs) {
        QDialog::accept();
        return;
    }
    long long proposerCash = m_deal.proposerCash;
    long long partnerCash = m_deal.partnerCash;
    // When amounts are not editable, the deal's own amounts are checked unchanged.
    if (m_editable) {
        const CZahleingabe proposerEntry =
            ReadNumberEntry(m_proposerField->text().toStdString(), 0, INT_MAX, m_doc.languageBase);
        // The proposer's entry is read first, so a bad proposer entry is reported before any
        // problem in the partner's entry.
        if (!proposerEntry.value) {
            Refuse(m_proposerField, proposerEntry.message);
            return;
        }
        const CZahleingabe partnerEntry =
            ReadNumberEntry(m_partnerField->text().toStdString(), 0, INT_MAX, m_doc.languageBase);
        if (!partnerEntry.value) {
            Refuse(m_partnerField, partnerEntry.message);
            return;
        }
        proposerCash = *proposerEntry.value;
        partnerCash = *partnerEntry.value;
    }
    if (const CMeldung problem = CheckTradeAmounts(m_doc, m_deal, proposerCash, partnerCash)) {
        // A complaint at kOffsetPartnerCannotPay selects the partner field, and every other
        // complaint selects the proposer field.
        Refuse(problem.offset == kOffsetPartnerCannotPay ? m_partnerField : m_proposerField,
               problem.text);
        return;
    }
    // Typed amounts were limited to 0..INT_MAX, so narrowing them to int keeps their values.
    m_proposerCash = static_cast<int>(proposerCash);
    m_partnerCash = static_cast<int>(partnerCash);
    QDialog::accept();
}
