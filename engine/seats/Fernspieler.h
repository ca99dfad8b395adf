#pragma once

#include "core/Spieler.h"
#include "engine/seats/Platz.h"
#include "engine/seats/SeatLink.h"

#include <chrono>
#include <memory>
#include <optional>
#include <vector>

class CRechner;

// A person at another computer: each question goes over the link and waits for the answer. An
// answer that does not come in time is the cautious one (no purchase, a declined proposal or
// stake, a statement counted wrong). When the person has gone and does not come back in time, a
// computer player takes the seat over and answers the question that was pending.
class CFernspieler : public CPlatz {
public:
    static constexpr std::chrono::milliseconds kDefaultTimeout{60'000};
    static constexpr std::chrono::milliseconds kReturnTime{120'000};
    // Below this the casino is not played.
    static constexpr int kCasinoMinStake = 100;

    CFernspieler(CSpielleitung& engine, int player, CSeatLink& link,
                 std::chrono::milliseconds timeout = kDefaultTimeout,
                 EStaerke takeover = EStaerke::Normal,
                 std::chrono::milliseconds returnTime = kReturnTime);
    ~CFernspieler() override;

    bool Person() const override { return true; }
    bool BuysShop(int field) override;
    void AnnounceVisit(int field) override;
    std::string MailText(const CPostkarte& card) override;
    CQuizAnswer AnswerQuestion() override;
    std::optional<CCasinoGame> PlayCasino(ECasino casino) override;
    void AtNewspaperStand() override;
    bool AnswerTurnProposal(const CHandel& deal) override;
    CAntwort AnswerProposal(const CHandel& deal) override;
    bool LikelyAccepts(const CHandel&) override { return true; }

    // A computer answers for the seat from now on; the player's settings say so.
    bool TakenOver() const { return m_computer != nullptr; }

private:
    // The person's answer to the question, `cautious` when none comes in time, or nothing when
    // the person is gone for good and the computer that took over must answer.
    std::optional<std::int64_t> Ask(EQuestionKind kind, std::vector<std::int64_t> values,
                                    std::int64_t largest, std::int64_t cautious,
                                    const std::string& text = {});
    void TakeOver();

    CSeatLink& m_link;
    std::chrono::milliseconds m_timeout;
    std::chrono::milliseconds m_returnTime;
    EStaerke m_takeover;
    std::int64_t m_lastQuestion = 0;
    std::unique_ptr<CRechner> m_computer;
};
