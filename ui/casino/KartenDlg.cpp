/*
 * Shows the CKarten card game as a dialog: a painted table of twelve places, the point and net
 * fields, the payout box and the round result. Player actions (a click on the table, the turn-card
 * button, hand-over) go to the model, and each dealt card plays its sound and is redrawn. After
 * hand-over, the bank draws one card per CAblauf step with a pause between cards. Player actions
 * are ignored while those steps run. When the model reports an outcome, its sound plays, the hand
 * is settled and the fields are refreshed.
 */
#include "ui/casino/KartenDlg.h"

#include "core/texts/Kasino.h"
#include "core/texts/Zugang.h"
#include "ui/app/FensterOberflaeche.h"
#include "ui/app/PlainLabel.h"
#include "ui/board/Bilder.h"
#include "ui/casino/KasinoTeile.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

using kasino::Colour;
using kasino::PayoutBox;
using kasino::ReadOnlyField;

namespace {

// The places laid out as a pyramid for each side: the player's on the left, the bank's on
// the right, the first card at the bottom left.
constexpr std::array<QPoint, CKarten::kPlaceCount> kPlaces{{
    {15, 211},
    {90, 211},
    {165, 211},
    {45, 114},
    {128, 114},
    {90, 16},
    {255, 211},
    {330, 211},
    {405, 211},
    {278, 114},
    {368, 114},
    {323, 16},
}};
// The table widget is fixed at this size, so the place coordinates map directly to widget pixels.
// Its width also sets the width of the round result below the table.
constexpr QSize kTableSize(491, 323);

// The green cloth with the twelve places.
class CKartentisch : public QWidget {
public:
    CKartentisch(const CKontorixDoc& doc, const CKarten& game, CKartenDlg& dialog)
        : m_doc(doc), m_game(game), m_dialog(dialog) {
        setFixedSize(kTableSize);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    // All twelve places are painted each time. A place with a card shows that card's picture for
    // the game's language; an empty place shows the card back.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Colour(m_doc.cardGameColour));
        for (int place = 0; place < CKarten::kPlaceCount; ++place) {
            const std::optional<int> card = m_game.CardAt(place);
            const int picture =
                card ? CKarten::CardPicture(*card, m_doc.languageBase) : CKarten::kCardBackPicture;
            painter.drawPixmap(CKartenDlg::PlaceRect(place), ResourceBitmap(picture));
        }
    }
    // Only the left button counts. The point is in table coordinates, the same ones PlaceRect
    // uses.
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton)
            m_dialog.ClickAt(event->position().toPoint());
    }

private:
    // These are references into the dialog, which holds the model as a member and the table
    // through its layout.
    const CKontorixDoc& m_doc;
    const CKarten& m_game;
    CKartenDlg& m_dialog;
};

} // namespace

CKartenDlg::CKartenDlg(CKontorixDoc& doc, int stake, CFensterOberflaeche& ui, QWidget* parent)
    : QDialog(parent), m_doc(doc), m_ui(ui), m_model(doc, stake), m_steps(ui) {
    setWindowTitle(Text(doc.LoadText(kOffsetCasino)));
    m_table = new CKartentisch(doc, m_model, *this);

    auto* hint = PlainLabel(Text(doc.LoadText(kOffsetClickACard)));
    m_playerPoints = ReadOnlyField();
    m_bankPoints = ReadOnlyField();
    m_net = ReadOnlyField();
    // Accessible names tell a screen reader which side each points field belongs to, since the
    // side names stand in separate fields.
    m_playerPoints->setAccessibleName(Text(doc.Current().name));
    m_bankPoints->setAccessibleName(Text(doc.LoadText(kOffsetBank)));
    m_table->setAccessibleName(Text(doc.LoadText(kOffsetCardTable)));
    m_table->setAccessibleDescription(hint->text());
    auto* sides = new QGridLayout;
    sides->addWidget(ReadOnlyField(doc.Current().name), 0, 0);
    sides->addWidget(m_playerPoints, 1, 0);
    sides->addWidget(ReadOnlyField(doc.LoadText(kOffsetBank)), 0, 1);
    sides->addWidget(m_bankPoints, 1, 1);
    sides->addWidget(m_net, 2, 0, 1, 2);
    auto* payouts = PayoutBox(doc, stake, CKarten::PayTable(), false);
    m_result = new kasino::CRundenergebnis(doc, stake, kTableSize.width());

    m_turnCard = new QPushButton(Text(doc.LoadText(kOffsetTurnACard)));
    m_handOver = new QPushButton(Text(doc.LoadText(kOffsetHandOver)));
    m_leave = new QPushButton(Text(doc.LoadText(kOffsetLeaveCasino)));
    // Hand over is the default button, so Enter ends the player's drawing. The turn-card button
    // stays outside the box, beside the hint.
    m_handOver->setDefault(true);
    auto* buttons = new QDialogButtonBox;
    buttons->addButton(m_handOver, QDialogButtonBox::ActionRole);
    buttons->addButton(m_leave, QDialogButtonBox::RejectRole);
    connect(m_turnCard, &QPushButton::clicked, this, &CKartenDlg::TurnNextCard);
    connect(m_handOver, &QPushButton::clicked, this, &CKartenDlg::HandOver);
    // Leave goes through the overridden reject, so the model can refuse leaving in the middle of a
    // hand.
    connect(m_leave, &QPushButton::clicked, this, &CKartenDlg::reject);

    // The table with the outcome under it; the payouts, points and buttons beside it, so that
    // the dialog stays low enough for a small screen.
    auto* left = new QVBoxLayout;
    left->addWidget(m_table);
    // The keyboard's way to the cards, beside the hint for the mouse.
    auto* draw = new QHBoxLayout;
    hint->setWordWrap(true);
    draw->addWidget(hint, 1);
    draw->addWidget(m_turnCard);
    left->addLayout(draw);
    left->addWidget(m_result, 1);
    auto* right = new QVBoxLayout;
    right->addWidget(payouts);
    right->addStretch(1);
    right->addLayout(sides);
    right->addWidget(buttons);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addLayout(right);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Refresh sets the fields and the enabled state of the buttons from the model's starting state
    // before the dialog is shown.
    Refresh();
    m_handOver->setFocus();
}

// PlaceRect is static, so the table can place cards without the dialog. An index out of range
// gives an empty rectangle.
QRect CKartenDlg::PlaceRect(int place) {
    if (place < 0 || place >= CKarten::kPlaceCount)
        return {};
    return {kPlaces[place], QSize(CKarten::kCardWidth, CKarten::kCardHeight)};
}

// The player's places are looked for in order; a point on an edge belongs to the place.
void CKartenDlg::ClickAt(QPoint point) {
    // Clicks are ignored while the bank draws or while its pause runs.
    if (m_steps.Running())
        return;
    // Only places 0 up to kPlayerPlaces are tested, so clicks on the bank's side do nothing.
    for (int place = 0; place < CKarten::kPlayerPlaces; ++place) {
        const QRect r = PlaceRect(place);
        // The bounds use left plus width and top plus height, which is one pixel past QRect::right
        // and bottom. For the first place at (15, 211), x from 15 through 15 plus the card width
        // counts as inside.
        if (point.x() < r.left() || point.x() > r.left() + r.width() || point.y() < r.top() ||
            point.y() > r.top() + r.height())
            continue;
        // The model decides whether the place may take a card. If the card decides the hand, the
        // hand ends at once.
        if (const std::optional<CKartenzug> dealt = m_model.ClickPlace(place)) {
            ShowCard(*dealt);
            if (m_model.PendingOutcome())
                EndHand();
        }
        // The first place hit ends the search, whether or not the model dealt a card there.
        return;
    }
}

void CKartenDlg::TurnNextCard() {
    if (m_steps.Running())
        return;
    // This follows the same path as ClickAt once the model has chosen the next free place.
    if (const std::optional<CKartenzug> dealt = m_model.TurnNextCard()) {
        ShowCard(*dealt);
        if (m_model.PendingOutcome())
            EndHand();
    }
}

void CKartenDlg::reject() {
    // If the model gives a refusal, its message is shown and the dialog stays open. Otherwise the
    // dialog closes as usual.
    if (!kasino::RefuseLeaving(m_doc, m_ui, m_model.CloseRefusal(), m_steps))
        QDialog::reject();
}

void CKartenDlg::ShowCard(const CKartenzug& dealt) {
    kasino::Play(m_doc, m_ui, dealt.sound);
    Refresh();
    // repaint draws immediately rather than at a later event-loop pass, so the card is on the
    // table before EndHand or the next pause follows.
    m_table->repaint();
}

void CKartenDlg::HandOver() {
    // Nothing happens while steps run or when the model refuses the hand-over.
    if (m_steps.Running() || !m_model.HandOver())
        return;
    Refresh();
    m_table->update(); // the last hand's cards are gathered
    // The first bank card is queued with no pause. From here Running() is true, which blocks
    // player actions until the bank is done.
    m_steps.Then(0, [this] { BankDraws(); });
}

// One card of the bank and its pause, until the bank stops and the hand is decided.
void CKartenDlg::BankDraws() {
    // Each call deals at most one bank card and queues the next call after kBankWaitMs. When the
    // model deals no more cards, the hand ends.
    if (const std::optional<CKartenzug> dealt = m_model.BankDrawsNext()) {
        ShowCard(*dealt);
        m_steps.Then(CKarten::kBankWaitMs, [this] { BankDraws(); });
        return;
    }
    EndHand();
}

void CKartenDlg::EndHand() {
    // BankDraws calls this without checking, so it returns quietly when no outcome is pending.
    const std::optional<CKasinoAusgang> outcome = m_model.PendingOutcome();
    if (!outcome)
        return;
    // The pending outcome is read before SettleHand. Refresh then shows the result through
    // SettledOutcome.
    kasino::Play(m_doc, m_ui, outcome->sound);
    m_model.SettleHand();
    Refresh();
}

void CKartenDlg::Refresh() {
    m_playerPoints->setText(Text(m_model.PlayerPointsText()));
    m_bankPoints->setText(Text(m_model.BankPointsText()));
    m_net->setText(Text(m_model.NetResultText()));
    m_handOver->setEnabled(m_model.CanHandOver());
    // A card can be turned only on the player's turn and while no outcome waits to be settled.
    m_turnCard->setEnabled(!m_model.BankTurn() && !m_model.PendingOutcome());
    m_leave->setEnabled(m_model.CanLeave());
    m_result->Show(m_model.SettledOutcome());
}
