#pragma once

#include "core/Frage.h"
#include "core/Handel.h"
#include "core/Katastrophe.h"

#include <optional>
#include <string>
#include <vector>

enum class ECasino { Dice, Cards };

// A casino game played: the stake and the net result, negative when lost.
struct CCasinoGame {
    int stake = 0;
    int result = 0;
};

// Who answers a computer's proposal: the person it is made to, or the computer partner, whose
// answer the proposal is shown with.
enum class EVorschlagsantwort { PersonDecides, Accepted, Declined };

// Everything the rules ask of the screen, the speakers and the people at the table.
// The core decides for computer players itself; these calls only show, redraw, wait
// or collect a person's answer.
class COberflaeche {
public:
    virtual ~COberflaeche() = default;

    // Game events told to the players.
    virtual void ShowNotice(const std::string& text, const std::string& title,
                            const std::string& pictureFile) = 0;
    // A message box with an OK button.
    virtual void ShowMessage(const std::string& text) = 0;
    virtual bool AskYesNo(const std::string& text) = 0;

    // The deed of an unowned shop in buying mode; true when the person chose to buy.
    virtual bool OfferShop(int field) = 0;
    // The visit notice for the current player on another player's shop.
    virtual void ShowVisit(int field) = 0;
    // A person answers a statement; true when the answer was right.
    virtual bool AskQuestion(const CFrage& question) = 0;
    // The quiz dialog telling a computer player's pretended answer.
    virtual void ShowComputerAnswer(const std::string& text) = 0;
    // Stake dialog and casino game for a person: the net result, or nothing when declined.
    virtual std::optional<CCasinoGame> PlayCasino(ECasino casino) = 0;
    // A computer's proposal. When the partner is a person it answers (true = accepted);
    // between two computers it is shown for information, with the partner's answer.
    virtual bool ShowProposal(const CHandel& deal, EVorschlagsantwort answer) = 0;
    virtual void ShowNewspaper(const std::vector<std::string>& warnings) = 0;
    virtual void ShowDisaster(const CKatastrophe& disaster, bool insured) = 0;
    virtual void ShowInterest(int player, int bonus, int interest) = 0;
    // The high-score list at the end of a game, taking the players still in the game.
    virtual void ShowHighScores() = 0;

    // Redraw requests.
    virtual void InvalidateOwnerStrip(int field) = 0;
    virtual void InvalidateLevelStrip(int field) = 0;
    virtual void InvalidateField(int field) = 0;
    virtual void RefreshPanel() = 0;
    virtual void InvalidateAll() = 0;
    // The piece of a player moved; position and piece coordinates are in the player.
    virtual void PlacePiece(int player) = 0;
    virtual void SelectPicture(int player, bool mies) = 0;
    virtual void ShowDice(int dieA, int dieB) = 0;
    virtual void SetRollEnabled(bool enabled) = 0;

    // Time passes for the players; the screen keeps working meanwhile.
    virtual void WaitPumping(int ms) = 0;
    virtual void PlayWave(const std::string& file, bool playFully) = 0;
};

// Shows nothing, waits for nothing and declines every offer; a base for front ends
// that only care about some of the calls.
class CStilleOberflaeche : public COberflaeche {
public:
    void ShowNotice(const std::string&, const std::string&, const std::string&) override {}
    void ShowMessage(const std::string&) override {}
    bool AskYesNo(const std::string&) override { return false; }
    bool OfferShop(int) override { return false; }
    void ShowVisit(int) override {}
    bool AskQuestion(const CFrage&) override { return false; }
    void ShowComputerAnswer(const std::string&) override {}
    std::optional<CCasinoGame> PlayCasino(ECasino) override { return std::nullopt; }
    bool ShowProposal(const CHandel&, EVorschlagsantwort) override { return false; }
    void ShowNewspaper(const std::vector<std::string>&) override {}
    void ShowDisaster(const CKatastrophe&, bool) override {}
    void ShowInterest(int, int, int) override {}
    void ShowHighScores() override {}
    void InvalidateOwnerStrip(int) override {}
    void InvalidateLevelStrip(int) override {}
    void InvalidateField(int) override {}
    void RefreshPanel() override {}
    void InvalidateAll() override {}
    void PlacePiece(int) override {}
    void SelectPicture(int, bool) override {}
    void ShowDice(int, int) override {}
    void SetRollEnabled(bool) override {}
    void WaitPumping(int) override {}
    void PlayWave(const std::string&, bool) override {}
};
