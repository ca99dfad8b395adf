/*
 * Shows the dice game's table and drives it from the CWuerfel model: each button hands its press
 * to the model, and what the model answers is played out through m_steps, a queue of timed steps.
 * A throw becomes a series of queued passes that write faces into m_shown, which each CWuerfelBild
 * reads by reference. A Settle then copies the model's final dice, holds and points. The bank's
 * turn is a chain of BankThrows steps, each queuing the next, until the model has no throw left
 * and EndGame settles the game. Refresh enables the buttons from the model and is called again
 * through OnIdle.
 */
#include "ui/casino/WuerfelDlg.h"

#include "core/texts/Kasino.h"
#include "core/texts/Zugang.h"
#include "ui/app/FensterOberflaeche.h"
#include "ui/app/PlainLabel.h"
#include "ui/board/Bilder.h"
#include "ui/casino/KasinoTeile.h"

#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

using kasino::Colour;
using kasino::PayoutBox;
using kasino::ReadOnlyField;

namespace {

// One die as the dialog shows it: the top-left of its picture.
class CWuerfelBild : public QWidget {
public:
    // Keeps a reference to its slot in the dialog's m_shown, so a new face appears once the slot
    // is written and the widget repainted; the array has to outlive the widget.
    explicit CWuerfelBild(const int& value) : m_value(value) {
        setFixedSize(CWuerfel::kDieSize, CWuerfel::kDieSize);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QPixmap& die = ResourceBitmap(CWuerfel::DiePicture(m_value), devicePixelRatioF());
        const double side = CWuerfel::kDieSize;
        // The pixmap is made for the screen's device pixel ratio, so the source square is side
        // times that ratio in pixels: at ratio 2, a die of side s takes the top-left 2s by 2s
        // pixels and draws them into s by s.
        const double pixels = side * die.devicePixelRatio();
        painter.drawPixmap(QRectF(0, 0, side, side), die, QRectF(0, 0, pixels, pixels));
    }

private:
    const int& m_value;
};

// A hold box as wide as its text needs, bold as when held: the style's smallest button width
// would widen the table past a small screen.
class CHaltenKnopf : public QPushButton {
public:
    explicit CHaltenKnopf(const QString& text) : QPushButton(text) { setCheckable(true); }

    QSize sizeHint() const override {
        QFont bold = font();
        bold.setBold(true);
        // The frame and the room either side of the text, as the held box's style sheet keeps it.
        constexpr int kAround = 2 * (6 + 2);
        const int width = QFontMetrics(bold).horizontalAdvance(text()) + kAround;
        // Never narrower than a die, so each box is at least as wide as the die above it in the
        // same grid column.
        return {std::max(width, CWuerfel::kDieSize), QPushButton::sizeHint().height()};
    }
    // Returning the same size keeps the style's minimum button width from overriding the narrow
    // hint.
    QSize minimumSizeHint() const override { return sizeHint(); }
};

} // namespace

CWuerfelDlg::CWuerfelDlg(CKontorixDoc& doc, int stake, CFensterOberflaeche& ui, QWidget* parent)
    : QDialog(parent), m_doc(doc), m_ui(ui), m_model(doc, stake), m_steps(ui) {
    setWindowTitle(Text(doc.LoadText(kOffsetCasino)));

    // The cloth in the game's colour with both rows of dice, their hold boxes and points.
    auto* cloth = new QWidget;
    cloth->setAutoFillBackground(true);
    QPalette palette = cloth->palette();
    palette.setColor(QPalette::Window, Colour(doc.diceGameColour));
    cloth->setPalette(palette);
    // Rows 0 to 2 hold the player's heading with points, dice and hold boxes, rows 3 to 5 the
    // bank's; dice fill columns 0 to kSideDice-1, and the points span columns 4 and 5.
    auto* grid = new QGridLayout(cloth);
    grid->setHorizontalSpacing(8);
    m_playerPoints = ReadOnlyField({}, true);
    m_bankPoints = ReadOnlyField({}, true);
    for (ETischseite side : {ETischseite::Player, ETischseite::Bank}) {
        // Dice are numbered across the table, the player's from 0 and the bank's from kSideDice,
        // which is also how the model's Die and Held are indexed here.
        const int first = side == ETischseite::Player ? 0 : CWuerfel::kSideDice;
        const int top = side == ETischseite::Player ? 0 : 3;
        auto* heading =
            PlainLabel(Text(side == ETischseite::Player ? m_model.PlayerDiceLabel()
                                                        : doc.LoadText(kOffsetBankDice)));
        QFont bold = heading->font();
        bold.setBold(true);
        heading->setFont(bold);
        grid->addWidget(heading, top, 0, 1, 4);
        // The heading names the points beside it for a screen reader.
        heading->setBuddy(side == ETischseite::Player ? m_playerPoints : m_bankPoints);
        grid->addWidget(side == ETischseite::Player ? m_playerPoints : m_bankPoints, top, 4, 1, 2);
        for (int i = 0; i < CWuerfel::kSideDice; ++i) {
            const int die = first + i;
            m_dice[die] = new CWuerfelBild(m_shown[die]);
            m_holds[die] = new CHaltenKnopf(Text(doc.LoadText(kOffsetHold)));
            grid->addWidget(m_dice[die], top + 1, i, Qt::AlignCenter);
            grid->addWidget(m_holds[die], top + 2, i);
            // The bank's boxes only show its holds: they stay disabled and get no handler.
            if (side == ETischseite::Bank) {
                m_holds[die]->setEnabled(false);
                continue;
            }
            connect(m_holds[die], &QPushButton::toggled, this, [this, die](bool held) {
                // Read before the model takes the hold, because SetPlayerHold may change whether a
                // settled outcome exists.
                const bool nextGame = m_model.SettledOutcome().has_value();
                kasino::Play(m_doc, m_ui, m_model.SetPlayerHold(die, held));
                // A box pressed after a game begins the next one on a cleared table.
                if (nextGame) {
                    Settle();
                    Refresh();
                }
            });
        }
    }
    // Row 3 is the bank's heading; its minimum height keeps the two sides apart.
    grid->setRowMinimumHeight(3, 24);
    // A held die must be told apart at a glance from one that is thrown again.
    cloth->setStyleSheet(
        QStringLiteral("QPushButton:checked { background: #b71c1c; color: white; font-weight: bold;"
                       " border: 1px solid #5d0000; border-radius: 3px; padding: 3px 6px; }"));

    auto* hint = PlainLabel(Text(doc.LoadText(kOffsetDiceHint)));
    m_throwsLeft = PlainLabel();
    m_net = ReadOnlyField();
    auto* status = new QHBoxLayout;
    status->addWidget(m_throwsLeft);
    status->addWidget(m_net, 1);

    // The outcome under the table, the payouts beside it.
    auto* left = new QVBoxLayout;
    left->addWidget(cloth);
    left->addWidget(hint);
    // Taken after the grid is filled, so the width is that of the finished table.
    m_result = new kasino::CRundenergebnis(doc, stake, cloth->sizeHint().width());
    left->addWidget(m_result);
    left->addLayout(status);
    auto* right = new QVBoxLayout;
    right->addWidget(PayoutBox(doc, stake, CWuerfel::PayTable(), true));
    right->addStretch(1);
    auto* top = new QHBoxLayout;
    top->addLayout(left);
    top->addLayout(right);

    m_throw = new QPushButton(Text(doc.LoadText(kOffsetThrow)));
    m_handOver = new QPushButton(Text(doc.LoadText(kOffsetHandOver)));
    m_leave = new QPushButton(Text(doc.LoadText(kOffsetLeaveCasino)));
    m_throw->setDefault(true);
    auto* buttons = new QDialogButtonBox;
    buttons->addButton(m_throw, QDialogButtonBox::ActionRole);
    buttons->addButton(m_handOver, QDialogButtonBox::ActionRole);
    buttons->addButton(m_leave, QDialogButtonBox::RejectRole);
    connect(m_throw, &QPushButton::clicked, this, &CWuerfelDlg::Throw);
    connect(m_handOver, &QPushButton::clicked, this, &CWuerfelDlg::HandOver);
    connect(m_leave, &QPushButton::clicked, this, &CWuerfelDlg::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(buttons);
    // The dialog keeps the size its layout asks for and can't be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Refresh disables the buttons while m_steps.Running(), and after a player's throw nothing
    // else in the dialog calls it again, so this callback is the only later call that can enable
    // them.
    m_steps.OnIdle([this] { Refresh(); });
    // Shows the model's starting dice, holds and points before the first Refresh.
    Settle();
    Refresh();
    m_throw->setFocus();
}

QLineEdit* CWuerfelDlg::PointsEdit(ETischseite side) const {
    return side == ETischseite::Player ? m_playerPoints : m_bankPoints;
}

void CWuerfelDlg::reject() {
    // RefuseLeaving shows the model's refusal and returns true when there is one; the dialog
    // closes only when there is none.
    if (!kasino::RefuseLeaving(m_doc, m_ui, m_model.CloseRefusal(), m_steps))
        QDialog::reject();
}

void CWuerfelDlg::Throw() {
    // Presses while steps run are dropped rather than queued behind them.
    if (m_steps.Running())
        return;
    // No value means the model allowed no throw, and nothing on the table changes.
    const std::optional<CWurf> thrown = m_model.PlayerThrows();
    if (!thrown)
        return;
    // A throw after a game begins the next one: the bank's dice are gathered at once.
    for (int die = CWuerfel::kSideDice; die < CWuerfel::kDiceCount; ++die) {
        m_shown[die] = m_model.Die(die);
        m_dice[die]->update();
        const QSignalBlocker quiet(m_holds[die]);
        m_holds[die]->setChecked(m_model.Held(die));
    }
    // Only the bank's points change at once; the player's follow in Settle, after the dice stop.
    m_bankPoints->setText(Text(m_model.PointsText(ETischseite::Bank)));
    kasino::Play(m_doc, m_ui, thrown->sound);
    // The first pass starts without waiting, and the Settle queued next comes one pass interval
    // after the last pass.
    Roll(*thrown, 0);
    m_steps.Then(CWuerfel::kPassWaitMs, [this] { Settle(); });
    Refresh();
}

void CWuerfelDlg::HandOver() {
    // Nothing happens unless the model accepts the hand-over.
    if (m_steps.Running() || !m_model.HandOver())
        return;
    // The bank's first throw is queued rather than called, so it runs through m_steps like every
    // later one.
    m_steps.Then(0, [this] { BankThrows(); });
    Settle();
    Refresh();
}

// One throw of the bank, its holds shown after the dice have settled, then its pause.
void CWuerfelDlg::BankThrows() {
    // Each call takes the bank's next throw; when the model has none left, the game is ended
    // instead of queuing more.
    const std::optional<CWurf> thrown = m_model.BankThrowsNext();
    if (!thrown) {
        EndGame();
        return;
    }
    kasino::Play(m_doc, m_ui, thrown->sound);
    // With a sound, the dice wait one pass interval before the first pass; without one, they start
    // at once.
    Roll(*thrown, thrown->sound ? CWuerfel::kPassWaitMs : 0);
    m_steps.Then(CWuerfel::kPassWaitMs, [this] { Settle(); });
    // Queues the next call instead of recursing, so the bank's turn repeats as steps: passes,
    // settle, a pause of kBankWaitMs, then the next throw.
    m_steps.Then(CWuerfel::kBankWaitMs, [this] { BankThrows(); });
}

void CWuerfelDlg::Roll(const CWurf& thrown, int firstWait) {
    // The throw's side picks which kSideDice slots of m_shown it writes: from 0 for the player,
    // from kSideDice for the bank.
    const int first = thrown.side == ETischseite::Player ? 0 : CWuerfel::kSideDice;
    for (int pass = 0; pass < CWurf::kPasses; ++pass)
        m_steps.Then(pass == 0 ? firstWait : CWuerfel::kPassWaitMs,
                     [this, first, faces = thrown.passes[pass]] {
                         for (int i = 0; i < CWuerfel::kSideDice; ++i) {
                             m_shown[first + i] = faces[i];
                             // repaint paints the die at once instead of scheduling it as update
                             // does.
                             m_dice[first + i]->repaint();
                         }
                     });
}

void CWuerfelDlg::EndGame() {
    // Without a pending outcome there is nothing to settle, and the table stays as it is.
    const std::optional<CKasinoAusgang> outcome = m_model.PendingOutcome();
    if (!outcome)
        return;
    kasino::Play(m_doc, m_ui, outcome->sound);
    // After SettleGame, the Refresh below hands m_result the model's settled outcome.
    m_model.SettleGame();
    Settle();
    Refresh();
}

void CWuerfelDlg::Settle() {
    for (int die = 0; die < CWuerfel::kDiceCount; ++die) {
        // Only dice whose face differs from the model are repainted.
        if (m_shown[die] != m_model.Die(die)) {
            m_shown[die] = m_model.Die(die);
            m_dice[die]->update();
        }
        // Blocked so the model's own holds don't come back to it through the toggled handler,
        // which would call SetPlayerHold and could start the next game.
        const QSignalBlocker quiet(m_holds[die]);
        m_holds[die]->setChecked(m_model.Held(die));
    }
    m_playerPoints->setText(Text(m_model.PointsText(ETischseite::Player)));
    m_bankPoints->setText(Text(m_model.PointsText(ETischseite::Bank)));
    m_throwsLeft->setText(Text(m_model.ThrowsLeftText()));
}

// Nothing is pressed while dice roll or the bank plays.
void CWuerfelDlg::Refresh() {
    const bool busy = m_steps.Running();
    for (int die = 0; die < CWuerfel::kSideDice; ++die) {
        m_holds[die]->setEnabled(!m_model.BankTurn() && !m_model.PendingOutcome());
        // Which face the die of the button shows, for a screen reader.
        const int face = m_model.Die(die);
        m_holds[die]->setAccessibleDescription(
            Text(FillIn(m_doc.LoadText(kOffsetDieShows),
                        {std::to_string(die + 1), face > 0 ? std::to_string(face) : "?"})));
    }
    m_net->setText(Text(m_model.NetResultText()));
    m_throw->setEnabled(!busy && m_model.CanThrow());
    m_handOver->setEnabled(!busy && m_model.CanHandOver());
    m_leave->setEnabled(!busy && m_model.CanLeave());
    // Passes the settled outcome, if any, so the result box fills after a game and empties while
    // the model has none.
    m_result->Show(m_model.SettledOutcome());
}
