/*
 * Tests CHost over real local TCP connections. Each test starts a host whose seat 0 is played
 * through a CFernspieler, connects CClient objects to the host's port, and pumps the Qt event loop
 * with Until until the expected state appears. The tests cover joining by code, refusing a wrong
 * code and messages a client may not send, and closing a client after repeated refusals. They also
 * cover a seat whose person leaves in the middle of a question: a person who rejoins in time gets
 * the seat and the question again, otherwise a computer takes over.
 */
#include "net/Host.h"

#include "Skript.h"
#include "engine/seats/Fernspieler.h"
#include "files/Spielstand.h"
#include "net/Client.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QTcpSocket>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>

namespace {

using namespace std::chrono_literals;

const std::string kCode = "AC3F9K";
constexpr int kShop = 1;

// Events flow until the condition holds; false when it never did (the machine may be slow).
bool Until(const std::function<bool()>& condition) {
    // Each round processes events for at most 20 ms, so the condition is checked often. The final
    // check lets a condition met right at the deadline still count.
    const QDeadlineTimer deadline(30s);
    while (!condition() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return condition();
}

// A host whose player 1 sits at another computer; players 2 to 4 are the fixture's.
class HostTest : public CSpielTest {
protected:
    // Clients connect to host.Port() rather than a fixed port. Disasters are off and player 1 has
    // cash, so a computer taking the seat buys the shop.
    HostTest() : host(engine, kCode, {0}) {
        doc.disastersOn = false;
        Player(0).cash = 50000;
        EXPECT_TRUE(host.Listen(0));
        // returnTime is read here when the seat is given, so changing the member later has no
        // effect unless the seat is given again.
        engine.Seats().Give(0, std::make_unique<CFernspieler>(engine, 0, host.Link(0), 20s,
                                                              EStaerke::Normal, returnTime));
    }

    void Join(CClient& client, const std::string& code = kCode, const std::string& name = "Ada") {
        client.Join(QStringLiteral("127.0.0.1"), host.Port(), code, name, kEnglish);
    }

    std::chrono::milliseconds returnTime = 20s;
    CHost host;
};

TEST_F(HostTest, AClientJoinsWithTheCodeGetsTheGameAndAnswersForItsSeat) {
    CClient client;
    // Answers are used front first: the first question is answered 1, which buys, and the second
    // 0, which does not.
    std::vector<std::int64_t> answers = {1, 0};
    client.SetAnswerer([&](const CMessage& question) -> std::optional<std::int64_t> {
        EXPECT_EQ(question.Number(2), static_cast<int>(EQuestionKind::BuyShop));
        const std::int64_t a = answers.front();
        answers.erase(answers.begin());
        return a;
    });
    // The code in lowercase, with a leading space and a dash, must still be accepted.
    Join(client, " ac3-f9k");
    ASSERT_TRUE(Until([&] { return client.Seat() == 0 && host.AllJoined(); }));
    EXPECT_EQ(client.GameLines(), SavedGameLines(doc));
    EXPECT_EQ(host.NameOf(0), "Ada");
    EXPECT_TRUE(engine.Seat(0).BuysShop(kShop));
    EXPECT_FALSE(engine.Seat(0).BuysShop(kShop));
    EXPECT_TRUE(host.Refusals().empty());
}

TEST_F(HostTest, AWrongCodeIsRefusedLate) {
    CClient client;
    QElapsedTimer clock;
    clock.start();
    // The refusal must come no sooner than about 900 ms; the connection then closes and no seat is
    // ever assigned.
    Join(client, "AC3F9X");
    ASSERT_TRUE(Until([&] { return !client.Refusals().empty(); }));
    EXPECT_EQ(client.Refusals(), std::vector<ERefusal>{ERefusal::WrongCode});
    EXPECT_GE(clock.elapsed(), 900);
    EXPECT_TRUE(Until([&] { return !client.Connected(); }));
    EXPECT_EQ(client.Seat(), -1);
    EXPECT_FALSE(host.AllJoined());
}

// Whatever a client sends that it may not, the host refuses with the reason and the game stays.
TEST_F(HostTest, WhatAClientMayNotSendIsRefusedAndChangesNothing) {
    CClient ada;
    Join(ada);
    ASSERT_TRUE(Until([&] { return host.AllJoined(); }));
    // With player 2 current it is not seat 0's turn, so ada's roll is out of turn.
    doc.current = 1;
    const auto before = SavedGameLines(doc);
    const std::string tooLong(4, '\xFF');
    CClient bob;
    QTcpSocket garbage;
    QTcpSocket oversize;
    const struct {
        const char* what;
        std::function<void()> send;
        ERefusal reason;
    } rows[] = {
        {"a second join for the taken seat", [&] { Join(bob, kCode, "Bob"); }, ERefusal::SeatTaken},
        {"an action for another seat", [&] { ada.Send(Action(1, EActionKind::Roll)); },
         ERefusal::OtherSeat},
        {"a roll out of turn", [&] { ada.Send(Action(0, EActionKind::Roll)); },
         ERefusal::OutOfTurn},
        {"an answer nobody asked for", [&] { ada.Send(Answer(1, {1})); }, ERefusal::OutOfTurn},
        {"garbage bytes",
         [&] {
             garbage.connectToHost(QStringLiteral("127.0.0.1"), host.Port());
             garbage.write("\x00\x00\x00\x01\x01", 5);
         },
         ERefusal::Garbage},
        {"an oversize frame",
         [&] {
             oversize.connectToHost(QStringLiteral("127.0.0.1"), host.Port());
             oversize.write(tooLong.data(), 4);
         },
         ERefusal::Oversize},
    };
    for (const auto& row : rows) {
        const size_t seen = host.Refusals().size();
        row.send();
        ASSERT_TRUE(Until([&] { return host.Refusals().size() > seen; })) << row.what;
        EXPECT_EQ(RefusalName(host.Refusals().back().reason), RefusalName(row.reason)) << row.what;
        EXPECT_EQ(SavedGameLines(doc), before) << row.what;
    }
    // The rightful client is still seated and was told each of its refusals.
    EXPECT_TRUE(ada.Connected());
    // Exactly three of the rows were sent by ada.
    EXPECT_EQ(ada.Refusals().size(), 3u);
}

TEST_F(HostTest, AClientThatKeepsSendingWhatIsRefusedIsDisconnected) {
    CClient ada;
    Join(ada);
    ASSERT_TRUE(Until([&] { return host.AllJoined(); }));
    // Every action is for seat 1, so each is refused, and the count reaching
    // kRefusalsBeforeClosing closes the connection.
    for (int i = 0; i < CHost::kRefusalsBeforeClosing; ++i)
        ada.Send(Action(1, EActionKind::Roll));
    EXPECT_TRUE(Until([&] { return !ada.Connected(); }));
    EXPECT_EQ(host.Refusals().size(), static_cast<size_t>(CHost::kRefusalsBeforeClosing));
}

// Gone in the middle of a question and back in time: the question is asked again.
TEST_F(HostTest, APersonWhoRejoinsGetsTheSeatBackAndIsAskedAgain) {
    CClient first;
    CClient again;
    // The first client leaves without answering. The rejoin is scheduled for a later round of the
    // event loop, after this answerer has returned.
    first.SetAnswerer([&](const CMessage&) -> std::optional<std::int64_t> {
        first.Leave();
        QTimer::singleShot(0, &again, [&] { Join(again); });
        return std::nullopt;
    });
    again.SetAnswerer([](const CMessage&) -> std::optional<std::int64_t> { return 1; });
    Join(first);
    ASSERT_TRUE(Until([&] { return host.AllJoined(); }));
    EXPECT_TRUE(engine.Seat(0).BuysShop(kShop));
    EXPECT_EQ(again.Seat(), 0);
    EXPECT_FALSE(Player(0).computer);
    EXPECT_EQ(again.GameLines(), SavedGameLines(doc));
}

class HostTakeoverTest : public HostTest {
protected:
    // The base constructor already gave seat 0 with 20 s. Since returnTime is read only when a
    // seat is given, the seat must be given again for 200 ms to take effect.
    HostTakeoverTest() {
        returnTime = 200ms;
        engine.Seats().Give(0, std::make_unique<CFernspieler>(engine, 0, host.Link(0), 20s,
                                                              EStaerke::Normal, returnTime));
    }
};

// Gone for good in the middle of a question: a computer takes the seat and answers it.
TEST_F(HostTakeoverTest, APersonWhoDoesNotComeBackIsTakenOverByAComputer) {
    CClient client;
    client.SetAnswerer([&](const CMessage&) -> std::optional<std::int64_t> {
        client.Leave();
        return std::nullopt;
    });
    Join(client);
    ASSERT_TRUE(Until([&] { return host.AllJoined(); }));
    EXPECT_TRUE(engine.Seat(0).BuysShop(kShop)) << "a normal computer with the cash buys";
    EXPECT_TRUE(Player(0).computer);
    EXPECT_FALSE(engine.Seat(0).Person());
}

} // namespace
