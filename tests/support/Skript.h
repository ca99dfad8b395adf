#pragma once

#include "Kredit.h"
#include "core/Pruefung.h"
#include "engine/Oberflaeche.h"
#include "engine/Spielleitung.h"
#include "engine/seats/Rechner.h"
#include "files/Konfiguration.h"

#include <deque>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The front end of the tests: records every call with its arguments, answers from a script
// and never waits. Unscripted questions get the cautious answer (no, declined).
class CSkriptOberflaeche : public COberflaeche {
public:
    struct CNotiz {
        std::string text;
        std::string title;
        std::string picture;
    };

    std::vector<CNotiz> notices;
    std::vector<std::string> messages;
    std::vector<std::string> questions; // yes/no texts
    std::vector<std::string> sounds;
    std::vector<std::string> log; // every call, in order, as "Name arg arg"
    std::vector<int> offeredShops;
    std::vector<int> visits;
    std::vector<CFrage> quiz;
    std::vector<std::string> computerAnswers;
    std::vector<CHandel> proposals;
    std::vector<std::vector<std::string>> newspapers;
    std::vector<std::pair<int, bool>> disasters; // kind, insured
    std::vector<std::vector<int>> interest;      // player, bonus, interest
    int highScores = 0;
    int waitedMs = 0;

    std::deque<bool> buyAnswers;
    std::deque<bool> yesNoAnswers;
    std::deque<bool> quizAnswers;
    std::deque<std::optional<int>> casinoResults;
    int casinoStake = 1000;
    std::deque<bool> proposalAnswers;

    // Runs a command inside the front end at the nth (from 1) of the named calls from now on,
    // as a window whose event loop runs during a wait or a dialog could. What is logged while
    // the command runs goes to interruptLog, so that log keeps only what the engine did.
    void InterruptAt(std::string call, int nth, std::function<void()> command) {
        m_interruptCall = std::move(call);
        m_interruptCountdown = nth;
        m_interrupt = std::move(command);
    }
    bool interrupted = false;
    std::vector<std::string> interruptLog;

    void ShowNotice(const std::string& text, const std::string& title,
                    const std::string& picture) override {
        notices.push_back({text, title, picture});
        Log("ShowNotice " + title);
        Interrupt("ShowNotice");
    }
    void ShowMessage(const std::string& text) override {
        messages.push_back(text);
        Log("ShowMessage");
        Interrupt("ShowMessage");
    }
    bool AskYesNo(const std::string& text) override {
        questions.push_back(text);
        Log("AskYesNo");
        Interrupt("AskYesNo");
        return Next(yesNoAnswers, false);
    }
    bool OfferShop(int field) override {
        offeredShops.push_back(field);
        Log("OfferShop " + std::to_string(field));
        Interrupt("OfferShop");
        return Next(buyAnswers, false);
    }
    void ShowVisit(int field) override {
        visits.push_back(field);
        Log("ShowVisit " + std::to_string(field));
        Interrupt("ShowVisit");
    }
    bool AskQuestion(const CFrage& question) override {
        quiz.push_back(question);
        Log("AskQuestion");
        Interrupt("AskQuestion");
        return Next(quizAnswers, false);
    }
    void ShowComputerAnswer(const std::string& text) override {
        computerAnswers.push_back(text);
        Log("ShowComputerAnswer");
        Interrupt("ShowComputerAnswer");
    }
    std::optional<CCasinoGame> PlayCasino(ECasino casino) override {
        Log(casino == ECasino::Dice ? "PlayCasino dice" : "PlayCasino cards");
        Interrupt("PlayCasino");
        const auto result = Next(casinoResults, std::optional<int>());
        if (!result)
            return std::nullopt;
        return CCasinoGame{casinoStake, *result};
    }
    bool ShowProposal(const CHandel& deal, EVorschlagsantwort answer) override {
        proposals.push_back(deal);
        const bool personDecides = answer == EVorschlagsantwort::PersonDecides;
        Log(std::string("ShowProposal ") + (personDecides ? "ask"
                                            : answer == EVorschlagsantwort::Accepted
                                                ? "inform accepted"
                                                : "inform declined"));
        Interrupt("ShowProposal");
        return personDecides && Next(proposalAnswers, false);
    }
    void ShowNewspaper(const std::vector<std::string>& warnings) override {
        newspapers.push_back(warnings);
        Log("ShowNewspaper");
        Interrupt("ShowNewspaper");
    }
    void ShowDisaster(const CKatastrophe& disaster, bool insured) override {
        disasters.emplace_back(disaster.kind, insured);
        Log("ShowDisaster " + std::to_string(disaster.kind));
        Interrupt("ShowDisaster");
    }
    void ShowInterest(int player, int bonus, int amount) override {
        interest.push_back({player, bonus, amount});
        Log("ShowInterest " + std::to_string(bonus) + " " + std::to_string(amount));
        Interrupt("ShowInterest");
    }
    void ShowHighScores() override {
        ++highScores;
        Log("ShowHighScores");
        Interrupt("ShowHighScores");
    }
    void InvalidateOwnerStrip(int field) override {
        Log("InvalidateOwnerStrip " + std::to_string(field));
    }
    void InvalidateLevelStrip(int field) override {
        Log("InvalidateLevelStrip " + std::to_string(field));
    }
    void InvalidateField(int field) override { Log("InvalidateField " + std::to_string(field)); }
    void RefreshPanel() override { Log("RefreshPanel"); }
    void InvalidateAll() override { Log("InvalidateAll"); }
    void PlacePiece(int player) override { Log("PlacePiece " + std::to_string(player)); }
    void SelectPicture(int player, bool mies) override {
        Log("SelectPicture " + std::to_string(player) + (mies ? " mies" : " normal"));
    }
    void ShowDice(int dieA, int dieB) override {
        Log("ShowDice " + std::to_string(dieA) + " " + std::to_string(dieB));
    }
    void SetRollEnabled(bool enabled) override {
        Log(enabled ? "RollEnabled" : "RollDisabled");
        Interrupt("SetRollEnabled");
    }
    void WaitPumping(int ms) override {
        waitedMs += ms;
        Interrupt("WaitPumping");
    }
    void PlayWave(const std::string& file, bool playFully) override {
        sounds.push_back(file);
        Log("PlayWave " + file + (playFully ? " fully" : ""));
        Interrupt("PlayWave");
    }

    bool Logged(const std::string& entry) const {
        for (const auto& e : log)
            if (e == entry)
                return true;
        return false;
    }
    bool Played(const std::string& file) const {
        for (const auto& s : sounds)
            if (s == file)
                return true;
        return false;
    }
    // The notices shown under this title, in order.
    std::vector<CNotiz> NoticesTitled(const std::string& title) const {
        std::vector<CNotiz> found;
        for (const auto& n : notices)
            if (n.title == title)
                found.push_back(n);
        return found;
    }
    int Count(const std::string& entry) const {
        int count = 0;
        for (const auto& e : log)
            count += e == entry;
        return count;
    }

private:
    void Log(std::string entry) {
        (m_interrupting ? interruptLog : log).push_back(std::move(entry));
    }
    void Interrupt(const std::string& call) {
        if (!m_interrupt || call != m_interruptCall || --m_interruptCountdown > 0)
            return;
        const auto command = std::exchange(m_interrupt, nullptr);
        m_interrupting = true;
        command();
        m_interrupting = false;
        interrupted = true;
    }

    std::string m_interruptCall;
    int m_interruptCountdown = 0;
    std::function<void()> m_interrupt;
    bool m_interrupting = false;
    template <typename T> static T Next(std::deque<T>& answers, T fallback) {
        if (answers.empty())
            return fallback;
        T answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

// A game at its start, ready to be arranged: four players, nobody a computer, fixed draws.
class CSpielTest : public ::testing::Test {
protected:
    CSpielTest() : doc(CDokumentStart{{}, {}, kGerman, true, 12345}), engine(doc, ui) {
        OpenDocument(doc);
    }

    CSpieler& Player(int index) { return doc.players[index]; }
    CFeld& Field(int index) { return doc.fields[index]; }
    // The seat of the current player, who must be a computer.
    CRechner& Computer() { return dynamic_cast<CRechner&>(engine.Seat(doc.current)); }

    // The next roll shows these faces (1..6); the four animation frames before it show 1+2.
    void NextRoll(int faceA, int faceB) {
        for (int frame = 0; frame < 4; ++frame)
            doc.random.QueueDraws({0, 1});
        doc.random.QueueDraws({faceA - 1, faceB - 1});
    }

    // Puts a player's piece on a field.
    void Stand(int player, int field) {
        engine.SendHome(player);
        doc.players[player].position = field;
    }

    void Own(int player, std::initializer_list<int> shops) {
        for (int shop : shops)
            doc.fields[shop].owner = player;
    }

    void OnlyPlayers(int count) {
        for (int i = count; i < kPlayerCount; ++i)
            doc.players[i].takesPart = false;
    }

    // The player has the turn on this field and rolls these faces.
    void RollFrom(int player, int field, int faceA, int faceB) {
        doc.current = player;
        Stand(player, field);
        NextRoll(faceA, faceB);
        engine.PlayTurn();
    }

    const std::string& Text(int offset) const { return doc.LoadText(offset); }
    std::string Money(int amount) const { return doc.FormatMoney(amount); }

    // After part of a turn that bankrupted the current player, the rest of the turn hands on
    // to the next player (the bankruptcy makes the dice differ).
    void HandOnAfterBankruptcy() {
        if (!doc.Current().inGame)
            engine.NextPlayer();
    }

    // Owners, levels and indices still agree with the board.
    void ExpectConsistent() { EXPECT_EQ(CheckInvariants(doc), std::nullopt); }

    // Every test ends in a consistent game, unless it breaks the state on purpose.
    void TearDown() override {
        if (!brokenOnPurpose) {
            EXPECT_EQ(CheckInvariants(doc), std::nullopt) << "at the end of the test";
        }
    }
    bool brokenOnPurpose = false;

    CSkriptOberflaeche ui;
    CKontorixDoc doc;
    CSpielleitung engine;
};
