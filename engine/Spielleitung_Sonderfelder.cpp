/*
 * Carries out the special board fields for the current player: the start bonus, mail cards, the
 * price rise, casino games, the ignorance pot, the newspaper stand and the quiz field. Each
 * handler follows the same order. It plays a sound and shows a notice, raises funds before any
 * payment, records one booking and then moves the money. A failed payment ends in GoBankrupt and a
 * failed receipt in DeclareWinner. Otherwise it refreshes the panel.
 */
#include "ai/Rechner.h"
#include "core/Geld.h"
#include "core/Texte.h"
#include "core/texts/Kauf.h"
#include "core/texts/Sonderfelder.h"
#include "engine/Spielleitung.h"
#include "files/Dateisuche.h"
#include "files/Fragedatei.h"
#include "files/Postkarte.h"

// Looks the file up in the document's data directories and reads at most maxBytes of it as lines.
const std::vector<std::string>* CSpielleitung::DataFileLines(const std::string& name,
                                                             std::uintmax_t maxBytes) {
    return m_textFiles.Lines(m_dataFiles.Find(m_doc.dataDirs, name), maxBytes);
}

bool CSpielleitung::StartBonus(bool landed) {
    CSpieler& p = m_doc.Current();
    // Landing on start pays 8000 and passing pays 4000.
    int bonus = landed ? 8000 : 4000;
    if (landed)
        SoundSlot(EKlang::LandOnStart, true);
    else
        Sound(m_doc.fieldSounds[feld::kStart], m_doc.soundPlayFully);
    // The deposit interest is paid either way and is booked separately as extra. For example, a
    // rate of 5 on a 12000 deposit gives 600.
    const int interest = RoundHalfUp(m_doc.depositInterest * 0.01 * p.fixedDeposit);
    // Debt costs twice the deposit rate, and at least 2 of the bonus remain.
    if (p.cash < 0 && !landed) {
        // With a rate of 5 and cash of -10000, reduction is 2*500 = 1000, leaving 3000. At cash of
        // -100000 it would be 10000, so it is capped at 3998 and the bonus becomes 2.
        int reduction =
            2 * RoundHalfUp(m_doc.depositInterest * -static_cast<double>(p.cash) * 0.01);
        if (reduction >= bonus)
            reduction = bonus - 2;
        bonus -= reduction;
    }
    if (m_doc.Message(EMeldung::StartBonus))
        m_ui.ShowInterest(p.index, bonus, interest);
    // The booking is written before the outcome is checked, so the event is logged whether or not
    // DeclareWinner follows.
    CBooking booking = m_doc.Booking(EEreignis::StartBonus, p.index);
    const bool received = p.Receive(interest + bonus);
    booking.Book([&](CEreignis& e) {
        e.field = feld::kStart;
        e.amount = bonus;
        e.extra = interest;
        e.flag = landed;
    });
    if (received) {
        m_ui.RefreshPanel();
        return true;
    }
    DeclareWinner(p.index);
    return false;
}

void CSpielleitung::MailField() {
    CSpieler& p = m_doc.Current();
    const CPostkarte card =
        DrawMailCard(DataFileLines(m_doc.MailFile(), kMailFileBytes), m_doc.random);
    Sound(m_doc.fieldSounds[feld::kMail], m_doc.soundPlayFully);

    const std::string text = Seat(p.index).MailText(card);
    m_ui.ShowNotice(text, m_doc.LoadText(kOffsetMailFor) + " " + p.name, p.pictureFile);

    // Cash is raised before the booking opens, so the later Pay sees any funds this brings in.
    if (card.money < 0)
        RaiseFunds(-static_cast<long long>(card.money));
    CBooking mail = m_doc.Booking(EEreignis::MailCard, p.index);
    // Every exit path calls this once, so the card is logged even when the game ends on it.
    const auto book = [&] {
        mail.Book([&](CEreignis& e) {
            e.field = feld::kMail;
            e.amount = card.money;
            e.to = card.HasTarget() ? card.target : -1;
            // Trailing spaces and line ends are cut. An all-blank text gives npos+1, which wraps
            // to 0, so the stored text is empty.
            e.text = text.substr(0, text.find_last_not_of(" \r\n") + 1);
        });
    };
    if (card.money > 0 && !p.Receive(card.money)) {
        book();
        DeclareWinner(p.index);
        return;
    }
    if (card.money < 0 && !m_doc.Pay(p.index, -card.money)) {
        book();
        GoBankrupt();
        return;
    }
    book();
    m_ui.RefreshPanel();
    // The piece moves only after the money has settled without bankruptcy or a win.
    if (card.HasTarget())
        MovePieceTo(card.target);
}

void CSpielleitung::PriceRise() {
    CSpieler& p = m_doc.Current();
    bool ownsAny = false;
    for (auto& f : m_doc.fields) {
        if (f.owner != p.index)
            continue;
        ownsAny = true;
        // Only the first kLevelCount-1 yield levels rise, and the last is left as it is. The
        // product is widened before scaling and then saturated. Integer division truncates, so
        // 1000 becomes 1050 and 333 becomes 349.
        for (int k = 0; k < kLevelCount - 1; ++k)
            f.yields[k] = SaturatedMoney(static_cast<long long>(f.yields[k]) * 105 / 100);
    }
    // A player who owns no field gets no log entry, sound or notice.
    if (!ownsAny)
        return;
    if (Logging())
        Note({.kind = EEreignis::PriceRise, .player = p.index, .field = feld::kPriceRise});
    Sound(m_doc.fieldSounds[feld::kPriceRise], m_doc.soundPlayFully);
    m_ui.ShowNotice(FillIn(m_doc.LoadText(kOffsetPriceRiseNotice), {p.name}),
                    m_doc.LoadText(kOffsetPriceRise), p.pictureFile);
}

void CSpielleitung::Casino(ECasino casino) {
    CSpieler& p = m_doc.Current();
    const auto played = Seat(p.index).PlayCasino(casino);
    // No value means no game was played, so nothing is booked or paid.
    if (!played)
        return;
    const int result = played->result;
    if (result < 0)
        RaiseFunds(-static_cast<long long>(result));
    CBooking game = m_doc.Booking(EEreignis::Casino, p.index);
    // A computer that stakes nothing plays no game.
    const auto book = [&] {
        // A game with neither stake nor result leaves no booking.
        if (played->stake != 0 || result != 0)
            game.Book([&](CEreignis& e) {
                e.field = p.position;
                e.amount = played->stake;
                e.extra = result;
            });
    };
    if (result < 0 && !m_doc.Pay(p.index, -result)) {
        book();
        GoBankrupt();
        return;
    }
    if (result >= 0 && !p.Receive(result)) {
        book();
        DeclareWinner(p.index);
        return;
    }
    book();
    m_ui.RefreshPanel();
}

void CSpielleitung::CrackPot() {
    CSpieler& p = m_doc.Current();
    Sound(m_doc.fieldSounds[feld::kIgnorance], m_doc.soundPlayFully);
    m_ui.ShowNotice(p.name + " " + m_doc.LoadText(kOffsetPotCracked) + " " +
                        m_doc.FormatMoney(m_doc.ignorancePot),
                    m_doc.LoadText(kOffsetPotCrackedTitle), p.pictureFile);
    // The pot is emptied before Receive, so it stays empty even when the receipt fails.
    const int pot = m_doc.ignorancePot;
    m_doc.ignorancePot = 0;
    CBooking booking = m_doc.Booking(EEreignis::PotCracked, p.index);
    const bool received = p.Receive(pot);
    booking.Book([&](CEreignis& e) {
        e.field = feld::kIgnorance;
        e.amount = pot;
    });
    if (received)
        m_ui.RefreshPanel();
    else
        DeclareWinner(p.index);
}

void CSpielleitung::NewspaperStand() {
    // The seat handles the stand entirely itself.
    Seat(m_doc.current).AtNewspaperStand();
}

void CSpielleitung::QuestionField() {
    CSpieler& p = m_doc.Current();
    const CQuizAnswer answer = Seat(p.index).AnswerQuestion();
    // Only a wrong answer costs money, so funds are raised for the full bonus beforehand.
    if (!answer.right)
        RaiseFunds(m_doc.knowledgeBonus);
    CBooking booking = m_doc.Booking(EEreignis::Question, p.index);
    const auto book = [&] {
        booking.Book([&](CEreignis& e) {
            e.field = p.position;
            e.amount = m_doc.knowledgeBonus;
            e.flag = answer.right;
            e.text = answer.statement;
        });
    };
    if (answer.right) {
        const bool received = p.Receive(m_doc.knowledgeBonus);
        book();
        if (!received) {
            DeclareWinner(p.index);
            return;
        }
    } else {
        const bool paid = m_doc.Pay(p.index, m_doc.knowledgeBonus);
        book();
        if (!paid) {
            GoBankrupt();
            return;
        }
        // The pot grows only after the payment has gone through. A bankrupt player adds nothing to
        // it.
        m_doc.ignorancePot = SaturatedAdd(m_doc.ignorancePot, m_doc.knowledgeBonus);
    }
    m_ui.RefreshPanel();
}
