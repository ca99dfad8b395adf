#include "engine/seats/Fernspieler.h"

#include "ai/Rechner.h"
#include "engine/Spielleitung.h"
#include "engine/seats/Rechner.h"
#include "engine/seats/Sitzordnung.h"
#include "files/Postkarte.h"

#include <algorithm>

namespace {

// A deal as the question carries it: the two players, the two sums, the count of the offered
// shops, the offered shops, then the requested ones.
std::vector<std::int64_t> DealValues(const CHandel& deal) {
    std::vector<std::int64_t> values = {deal.proposer, deal.partner, deal.proposerCash,
                                        deal.partnerCash,
                                        static_cast<std::int64_t>(deal.offered.size())};
    values.insert(values.end(), deal.offered.begin(), deal.offered.end());
    values.insert(values.end(), deal.requested.begin(), deal.requested.end());
    return values;
}

} // namespace

CFernspieler::CFernspieler(CSpielleitung& engine, int player, CSeatLink& link,
                           std::chrono::milliseconds timeout, EStaerke takeover,
                           std::chrono::milliseconds returnTime)
    : CPlatz(engine, player), m_link(link), m_timeout(timeout), m_returnTime(returnTime),
      m_takeover(takeover) {}

CFernspieler::~CFernspieler() = default;

std::optional<std::int64_t> CFernspieler::Ask(EQuestionKind kind, std::vector<std::int64_t> values,
                                              std::int64_t largest, std::int64_t cautious,
                                              const std::string& text) {
    while (!m_computer) {
        const CPendingQuestion pending{++m_lastQuestion, kind, largest};
        const CMessage question = Question(pending.id, Player(), kind, values, text);
        const auto reply = Ui().SeatWait([&] { return m_link.Ask(question, pending, m_timeout); });
        switch (reply.outcome) {
        case CSeatLink::EOutcome::Answered:
            if (reply.value >= 0 && reply.value <= largest)
                return reply.value;
            return cautious;
        case CSeatLink::EOutcome::TimedOut:
            return cautious;
        case CSeatLink::EOutcome::Gone:
            // Back in time: the question is asked again; else a computer answers it.
            if (!Ui().SeatWait([&] { return m_link.AwaitReturn(m_returnTime); }))
                TakeOver();
            break;
        }
    }
    return std::nullopt;
}

void CFernspieler::TakeOver() {
    CSpieler& p = Self();
    p.computer = true;
    p.strength = m_takeover;
    // The seat order replaces this seat at the next question; until then its computer answers.
    m_computer = MakeComputer(Engine(), Player(), m_takeover);
}

bool CFernspieler::BuysShop(int field) {
    const auto answer = Ask(EQuestionKind::BuyShop, {field}, 1, 0);
    return answer ? *answer == 1 : m_computer->BuysShop(field);
}

void CFernspieler::AnnounceVisit(int field) {
    Ui().ShowVisit(field);
}

std::string CFernspieler::MailText(const CPostkarte& card) {
    return card.text;
}

// The host draws the statement and judges the answer, so the answer cannot be made right.
CQuizAnswer CFernspieler::AnswerQuestion() {
    if (m_computer)
        return m_computer->AnswerQuestion();
    const CFrage question = DrawStatement();
    // 1 says the statement is true; the cautious -1 is neither answer.
    const auto answer = Ask(EQuestionKind::Statement, {}, 1, -1, question.statement);
    if (!answer)
        return m_computer->AnswerQuestion();
    const bool right = *answer >= 0 && (*answer == 1) == question.truth;
    Engine().SoundSlot(right ? EKlang::Right : EKlang::Wrong);
    return {right, question.statement};
}

// The person chooses the stake; the game is then played by the computers' odds.
std::optional<CCasinoGame> CFernspieler::PlayCasino(ECasino casino) {
    if (m_computer)
        return m_computer->PlayCasino(casino);
    const CSpieler& p = Self();
    const std::int64_t largest = std::max(0, p.cash);
    const auto stake =
        Ask(EQuestionKind::Casino, {casino == ECasino::Cards ? 1 : 0, largest}, largest, 0);
    if (!stake)
        return m_computer->PlayCasino(casino);
    if (*stake < kCasinoMinStake)
        return std::nullopt;
    return CasinoByOdds(Engine(), Player(), static_cast<int>(*stake));
}

void CFernspieler::AtNewspaperStand() {
    if (m_computer)
        return m_computer->AtNewspaperStand();
    Ui().ShowNewspaper(WarningsList(Doc()));
}

bool CFernspieler::AnswerTurnProposal(const CHandel& deal) {
    const auto answer = Ask(EQuestionKind::Proposal, DealValues(deal), 1, 0);
    return answer ? *answer == 1 : m_computer->AnswerTurnProposal(deal);
}

CAntwort CFernspieler::AnswerProposal(const CHandel& deal) {
    const auto answer = Ask(EQuestionKind::Proposal, DealValues(deal), 1, 0);
    return answer ? CAntwort{*answer == 1, {}} : m_computer->AnswerProposal(deal);
}
