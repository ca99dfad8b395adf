#include "engine/seats/Fernspieler.h"

#include "Skript.h"

#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace {

// The network as a script: each question gets the next reply; each wait for a return the next
// of `returns`.
class CSkriptLeitung : public CSeatLink {
public:
    std::deque<CReply> replies;
    std::deque<bool> returns;
    std::vector<CMessage> questions;
    std::vector<CPendingQuestion> pending;
    std::vector<std::chrono::milliseconds> timeouts;
    std::vector<std::chrono::milliseconds> returnWaits;

    CReply Ask(const CMessage& question, const CPendingQuestion& p,
               std::chrono::milliseconds timeout) override {
        questions.push_back(question);
        pending.push_back(p);
        timeouts.push_back(timeout);
        if (replies.empty())
            return {EOutcome::TimedOut, 0};
        const CReply reply = replies.front();
        replies.pop_front();
        return reply;
    }
    bool AwaitReturn(std::chrono::milliseconds time) override {
        returnWaits.push_back(time);
        if (returns.empty())
            return false;
        const bool back = returns.front();
        returns.pop_front();
        return back;
    }
};

constexpr CSeatLink::CReply Said(std::int64_t value) {
    return {CSeatLink::EOutcome::Answered, value};
}
constexpr CSeatLink::CReply kTimedOut{CSeatLink::EOutcome::TimedOut, 0};
constexpr CSeatLink::CReply kGone{CSeatLink::EOutcome::Gone, 0};

class FernspielerTest : public CSpielTest {
protected:
    static constexpr int kShop = 1;
    static constexpr int kQuestionField = 2;

    FernspielerTest() {
        doc.disastersOn = false;
        Player(0).cash = 50000;
        // No question file: the statement drawn is an empty true one.
        Player(0).questionFile = "gibtsnicht.kxf";
        Stand(0, kQuestionField);
        auto seat = std::make_unique<CFernspieler>(engine, 0, link);
        remote = seat.get();
        engine.Seats().Give(0, std::move(seat));
    }

    CHandel Deal() const {
        CHandel deal;
        deal.proposer = 1;
        deal.partner = 0;
        deal.offered = {3, 6};
        deal.requested = {kShop};
        deal.proposerCash = 1200;
        return deal;
    }

    CSkriptLeitung link;
    CFernspieler* remote = nullptr;
};

// Every question of a turn: the person's answer counts; no answer in time is the cautious one.
TEST_F(FernspielerTest, TheAnswerCountsAndSilenceIsCautious) {
    const struct {
        const char* what;
        std::function<bool(CPlatz&, const CHandel&)> takes;
        std::int64_t yes;
    } questions[] = {
        {"buying", [](CPlatz& s, const CHandel&) { return s.BuysShop(kShop); }, 1},
        {"a statement", [](CPlatz& s, const CHandel&) { return s.AnswerQuestion().right; }, 1},
        {"a proposal in the turn",
         [](CPlatz& s, const CHandel& d) { return s.AnswerTurnProposal(d); }, 1},
        {"a proposal", [](CPlatz& s, const CHandel& d) { return s.AnswerProposal(d).accepted; }, 1},
        {"the casino",
         [](CPlatz& s, const CHandel&) { return s.PlayCasino(ECasino::Dice).has_value(); }, 500},
    };
    for (const auto& q : questions) {
        const struct {
            CSeatLink::CReply reply;
            bool takes;
        } replies[] = {{Said(q.yes), true}, {Said(0), false}, {kTimedOut, false}};
        for (const auto& r : replies) {
            link.replies = {r.reply};
            const size_t asked = link.questions.size();
            EXPECT_EQ(q.takes(engine.Seat(0), Deal()), r.takes) << q.what;
            ASSERT_EQ(link.questions.size(), asked + 1) << q.what;
            EXPECT_EQ(link.timeouts.back(), CFernspieler::kDefaultTimeout);
            // What goes out is what a client reads, for this seat.
            const CRead read = Decode(Encode(link.questions.back()), ESender::Host);
            ASSERT_TRUE(read.message) << q.what << ": " << RefusalName(read.refusal);
            EXPECT_EQ(read.message->Number(0), link.pending.back().id);
            EXPECT_EQ(read.message->Number(1), 0);
            EXPECT_GE(link.pending.back().largest, q.yes);
        }
    }
    EXPECT_TRUE(link.returnWaits.empty());
    EXPECT_FALSE(Player(0).computer);
    EXPECT_EQ(&engine.Seat(0), remote);
}

TEST_F(FernspielerTest, AQuestionCarriesWhatThePersonDecidesOn) {
    link.replies = {Said(1), Said(1), Said(0)};
    engine.Seat(0).BuysShop(kShop);
    engine.Seat(0).AnswerTurnProposal(Deal());
    Player(0).cash = 777;
    engine.Seat(0).PlayCasino(ECasino::Cards);
    ASSERT_EQ(link.questions.size(), 3u);
    const auto values = [&](size_t q) {
        std::vector<std::int64_t> numbers;
        for (size_t v = 4; v < link.questions[q].values.size(); ++v)
            numbers.push_back(link.questions[q].Number(v));
        return numbers;
    };
    EXPECT_EQ(link.questions[0].Number(2), static_cast<int>(EQuestionKind::BuyShop));
    EXPECT_EQ(values(0), (std::vector<std::int64_t>{kShop}));
    EXPECT_EQ(values(1), (std::vector<std::int64_t>{1, 0, 1200, 0, 2, 3, 6, kShop}));
    EXPECT_EQ(values(2), (std::vector<std::int64_t>{1, 777}));
    EXPECT_EQ(link.pending[2].largest, 777);
    // Each question its own id, so a late answer to an old one is refused.
    EXPECT_LT(link.pending[0].id, link.pending[1].id);
    EXPECT_LT(link.pending[1].id, link.pending[2].id);
}

TEST_F(FernspielerTest, APersonWhoComesBackInTimeIsAskedAgain) {
    link.replies = {kGone, Said(1)};
    link.returns = {true};
    EXPECT_TRUE(engine.Seat(0).BuysShop(kShop));
    EXPECT_EQ(link.questions.size(), 2u);
    EXPECT_EQ(link.returnWaits, std::vector<std::chrono::milliseconds>{CFernspieler::kReturnTime});
    EXPECT_NE(link.pending[0].id, link.pending[1].id);
    EXPECT_FALSE(Player(0).computer);
}

// The question pending when the person went is answered by the computer that takes over, by its
// own rule; the seat then belongs to that computer.
TEST_F(FernspielerTest, APersonGoneForGoodIsTakenOverByAComputer) {
    for (const int cash : {50000, 0}) {
        Player(0).computer = false;
        auto seat = std::make_unique<CFernspieler>(engine, 0, link, CFernspieler::kDefaultTimeout,
                                                   EStaerke::Leicht);
        CFernspieler& gone = *seat;
        engine.Seats().Give(0, std::move(seat));
        Player(0).cash = cash;
        link.questions.clear();
        link.replies = {kGone};
        link.returns = {false};
        EXPECT_EQ(gone.BuysShop(kShop), cash > 0) << cash;
        EXPECT_TRUE(gone.TakenOver());
        EXPECT_TRUE(Player(0).computer);
        EXPECT_EQ(Player(0).strength, EStaerke::Leicht);
        // Anything else it is asked meanwhile the computer answers too.
        gone.AnswerTurnProposal(Deal());
        EXPECT_EQ(link.questions.size(), 1u);
        EXPECT_FALSE(engine.Seat(0).Person());
        EXPECT_NE(dynamic_cast<CRechner*>(&engine.Seat(0)), nullptr);
    }
}

// A person at another computer still stops the engine for the roll, and is asked in the turn.
TEST_F(FernspielerTest, TheTurnAsksThePersonOverTheLink) {
    OnlyPlayers(2);
    link.replies = {Said(1)};
    RollFrom(0, 0, 1, 1); // onto the question field
    ASSERT_EQ(link.questions.size(), 1u);
    EXPECT_EQ(link.questions[0].Number(2), static_cast<int>(EQuestionKind::Statement));
    EXPECT_TRUE(ui.quiz.empty());
    EXPECT_TRUE(engine.Seat(0).Person());
    EXPECT_FALSE(engine.Seat(0).AtThisComputer());
}

} // namespace

// Decisions of a person at another computer are not taken back from this one.
TEST_F(FernspielerTest, UndoIsNotOfferedForAPersonElsewhere) {
    doc.current = 0;
    EXPECT_EQ(engine.UndoLimit(), EUndoLimit::NotHere);
    doc.current = 1;
    EXPECT_NE(engine.UndoLimit(), EUndoLimit::NotHere);
}
