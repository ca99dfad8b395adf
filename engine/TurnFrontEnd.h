#pragma once

#include "engine/Oberflaeche.h"

#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

// The front end as the engine reaches it, keeping count of running turns. Every call that can
// run the front end's event loop (a wait, a sound played to its end, a notice, a dialog) is a
// point where a window may have started a new game; when it has, the running turn must not go
// on in it, so the turn is abandoned (CLost) as soon as that call returns to the engine. Calls
// that only redraw pass straight through.
class CTurnFrontEnd {
public:
    // Thrown to the outermost turn; it never passes through the front end's own frames.
    struct CLost {};

    // Marks a turn as running for as long as it lives; turns played inside it share it.
    class CTurn {
    public:
        explicit CTurn(CTurnFrontEnd& ui) : m_ui(ui) {
            if (m_ui.m_turns++ == 0)
                m_ui.m_turnGame = m_ui.m_game;
        }
        ~CTurn() { --m_ui.m_turns; }
        CTurn(const CTurn&) = delete;
        CTurn& operator=(const CTurn&) = delete;

    private:
        CTurnFrontEnd& m_ui;
    };

    explicit CTurnFrontEnd(COberflaeche& ui) : m_ui(ui) {}

    bool InTurn() const { return m_turns > 0; }
    // A new game has been set up: the turn that was running belongs to the old one.
    void GameReplaced() { ++m_game; }

    void ShowNotice(const std::string& text, const std::string& title,
                    const std::string& pictureFile) {
        Wait([&] { m_ui.ShowNotice(text, title, pictureFile); });
    }
    void ShowMessage(const std::string& text) {
        Wait([&] { m_ui.ShowMessage(text); });
    }
    bool AskYesNo(const std::string& text) {
        return Wait([&] { return m_ui.AskYesNo(text); });
    }
    bool OfferShop(int field) {
        return Wait([&] { return m_ui.OfferShop(field); });
    }
    void ShowVisit(int field) {
        Wait([&] { m_ui.ShowVisit(field); });
    }
    bool AskQuestion(const CFrage& question) {
        return Wait([&] { return m_ui.AskQuestion(question); });
    }
    void ShowComputerAnswer(const std::string& text) {
        Wait([&] { m_ui.ShowComputerAnswer(text); });
    }
    std::optional<CCasinoGame> PlayCasino(ECasino casino) {
        return Wait([&] { return m_ui.PlayCasino(casino); });
    }
    bool ShowProposal(const CHandel& deal, EVorschlagsantwort answer) {
        return Wait([&] { return m_ui.ShowProposal(deal, answer); });
    }
    void ShowNewspaper(const std::vector<std::string>& warnings) {
        Wait([&] { m_ui.ShowNewspaper(warnings); });
    }
    void ShowDisaster(const CKatastrophe& disaster, bool insured) {
        Wait([&] { m_ui.ShowDisaster(disaster, insured); });
    }
    void ShowInterest(int player, int bonus, int interest) {
        Wait([&] { m_ui.ShowInterest(player, bonus, interest); });
    }
    void ShowHighScores() {
        Wait([&] { m_ui.ShowHighScores(); });
    }
    void WaitPumping(int ms) {
        Wait([&] { m_ui.WaitPumping(ms); });
    }
    void PlayWave(const std::string& file, bool playFully) {
        Wait([&] { m_ui.PlayWave(file, playFully); });
    }

    // A seat's own wait that runs the event loop, such as an answer over the network.
    template <typename Call> auto SeatWait(Call&& call) -> decltype(call()) {
        return Wait(std::forward<Call>(call));
    }

    void InvalidateOwnerStrip(int field) { m_ui.InvalidateOwnerStrip(field); }
    void InvalidateLevelStrip(int field) { m_ui.InvalidateLevelStrip(field); }
    void InvalidateField(int field) { m_ui.InvalidateField(field); }
    void RefreshPanel() { m_ui.RefreshPanel(); }
    void InvalidateAll() { m_ui.InvalidateAll(); }
    void PlacePiece(int player) { m_ui.PlacePiece(player); }
    void SelectPicture(int player, bool mies) { m_ui.SelectPicture(player, mies); }
    void ShowDice(int dieA, int dieB) { m_ui.ShowDice(dieA, dieB); }
    void SetRollEnabled(bool enabled) { m_ui.SetRollEnabled(enabled); }

private:
    // Counts the front-end calls under way, so that only the outermost one, returning into
    // the turn, abandons it.
    class CInside {
    public:
        explicit CInside(int& depth) : m_depth(depth) { ++m_depth; }
        ~CInside() { --m_depth; }
        CInside(const CInside&) = delete;
        CInside& operator=(const CInside&) = delete;

    private:
        int& m_depth;
    };

    template <typename Call> auto Wait(Call&& call) -> decltype(call()) {
        if constexpr (std::is_void_v<decltype(call())>) {
            {
                const CInside inside(m_waits);
                call();
            }
            Check();
        } else {
            auto answer = [&] {
                const CInside inside(m_waits);
                return call();
            }();
            Check();
            return answer;
        }
    }

    void Check() const {
        if (m_turns > 0 && m_waits == 0 && m_game != m_turnGame)
            throw CLost{};
    }

    COberflaeche& m_ui;
    int m_turns = 0;
    int m_waits = 0;
    unsigned m_game = 0;     // counts the games set up
    unsigned m_turnGame = 0; // the game the running turn belongs to
};
