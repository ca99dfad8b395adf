#pragma once

#include "ai/Rechner.h"
#include "core/Handel.h"
#include "core/KontorixDoc.h"
#include "engine/Oberflaeche.h"
#include "engine/TurnFrontEnd.h"
#include "engine/Vorausschau.h"
#include "files/Dateiergebnis.h"
#include "files/Dateisuche.h"
#include "files/Textdatei.h"

#include <array>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>

// The flags the rules and the screen both read.
struct CSpielstatus {
    int dieA = 0; // face value - 1
    int dieB = 0;
    bool newGame = false;     // a new game was set up during the running turn
    bool setupMode = false;   // a position is being composed; rolling is refused
    bool gameStarted = false; // set by the first roll
    bool pieceMoving = false; // a piece walks across the board
};

enum class ESpielende { Winner, LastPlayer };

// Running totals over all games played with this engine.
struct CSpielstatistik {
    long long gamesEnded = 0;
    long long shopsBought = 0;
    long long stagesBuilt = 0;
    long long tradesMade = 0;
    long long bankruptcies = 0;
    // Bankruptcies of easy or strong computers that could have raised the money by the rules.
    long long avoidableBankruptcies = 0;
    std::array<long long, kPlayerCount> bankruptciesOf{};
};

// The processor time computer players spent on their decisions, per strength.
struct CDenkzeiten {
    long long decisions = 0;
    double totalMs = 0;
    double maxMs = 0;
    std::vector<float> samples; // only while sampling is on
};

// A computer player's decision and why, for a game log.
struct CBegruendet {
    int player = 0;
    CGrund reason;
};

// The advice for a person: what the strong computer would do in his place, and why.
struct CTipp {
    std::string text;
};

// Plays the turns: dice, walking, the action of each field, the computer players.
class CSpielleitung {
public:
    static constexpr int kDiceFrameMs = 100;
    static constexpr int kStepMs = 300;

    CSpielleitung(CKontorixDoc& doc, COberflaeche& ui);
    ~CSpielleitung();
    CSpielleitung(const CSpielleitung&) = delete;
    CSpielleitung& operator=(const CSpielleitung&) = delete;

    CSpielstatus status;
    CSpielstatistik stats;
    ESpielende lastEnd = ESpielende::Winner;
    CDenkvorgaben thinking;
    std::array<CDenkzeiten, 3> thinkingTimes; // by EStaerke
    bool sampleThinkingTimes = false;         // measure every decision (processor time per thread)
    bool explains = true; // keep the reasons of computer decisions (off in the look-ahead)
    int lastWinner = -1;  // the declared winner, or the richest one left after bankruptcies

    // One turn of the current player, then the turns of the computer players that follow.
    // Ignored while a turn runs.
    void Roll();
    // One turn of the current player and the start-of-turn actions of whoever follows.
    // Ignored while a turn runs.
    void PlayTurn();

    // From the first dice frame of a turn to the return of the last computer turn. The front
    // end disables the commands that change the game meanwhile; the commands below refuse
    // anyway, telling the person so (offset 67).
    bool Busy() const { return m_ui.InTurn() || status.pieceMoving; }
    // Whether the running game may be given up: asks once the game has started (offset 59).
    bool ConfirmAbort();
    // Gives up the running game: pieces home, a fresh game without high scores, pot empty.
    bool AbortGame();
    // AbortGame, then the saved game; a refusal while busy was shown already (message 0).
    CDateiErgebnis LoadGame(const std::filesystem::path& path);
    // After the front end's question (offset 58 or 102); leaving the mode gives up the game.
    bool SetSetupMode(bool on);
    // The window asks this before any other command that changes the game: trading, deposits,
    // insurance, warnings, expansion, player setup, settings, saving.
    bool CommandAllowed();
    void MovePieceTo(int target);
    void NextPlayer();
    void SitOut(int rounds, bool penalty, bool showNotice);
    // Removes the current player; true when that ended the game.
    bool GoBankrupt();
    void DeclareWinner(int player);
    void NewGame(bool showHighScores);

    // Shops.
    void LandOnShop(int field);
    void BuyShop(int field);
    void DepositTransaction(bool deposit, int amount);
    // Books a deal; false when a payment made a player win (a new game has begun).
    bool BookDeal(const CHandel& deal);

    // Special fields; false when the game ended.
    bool StartBonus(bool landed);
    void MailField();
    void PriceRise();
    void Casino(ECasino casino);
    void CrackPot();
    void NewspaperStand();
    void QuestionField();

    // Disasters.
    void DisasterCheck();
    void DisasterStrike(int kind);

    // Computer players.
    void ComputerStartOfTurn();
    void ComputerTradeRound();
    void ComputerSellDown();
    void ComputerExpand();
    void ComputerDeposits();
    void ComputerInsuranceRound();
    void ComputerWarnings();
    int ComputerCasino();
    // Cancels insurances of a computer that cannot pay amount, until it can.
    void ComputerCancelInsurances(int amount);
    // Easy and strong computers raise what the current player lacks for a payment: deposit,
    // insurances, then stages, the cheapest first. Nothing for people and normal computers.
    void RaiseFunds(long long amount);
    // Builds the planned levels for the current player, paying for them.
    void BuildStages(const std::vector<std::pair<int, int>>& plan);

    // A computer partner's answer to a person's proposal; the reason is kept for LastReason.
    CAntwort ComputerAnswersProposal(const CHandel& deal);
    // What the strong computer would do now in the current player's place; changes nothing.
    CTipp Hint();
    // The newest reasons of the computer players' decisions, oldest first.
    const std::deque<CBegruendet>& Reasons() const { return m_reasons; }
    // The reason of the player's latest decision in the document's language; empty if none.
    std::string LastReason(int player) const;
    // The look-ahead's own random stream; the real game's generator is never drawn from.
    void SetThinkingSeed(std::uint32_t seed);

    void ClearTradeMarks();
    // The player's piece to its home, keeping the pieces-here counts right.
    void SendHome(int player);

    CKontorixDoc& Doc() { return m_doc; }

private:
    void PlayTurns(bool whileComputersMove);
    void PlayOneTurn();
    bool RefusedWhileBusy();
    void RollDice();
    void ActOnField(bool& turnEnds);
    void EndOfTurn();
    void Sound(const std::string& file, bool playFully);
    void SoundSlot(EKlang slot, bool playFully);
    void SoundSlot(EKlang slot) { SoundSlot(slot, m_doc.soundPlayFully); }
    std::string Name(int player) const { return m_doc.players[player].name; }
    bool GameOver() const { return status.newGame; }
    void Transfer(int shop, int from, int to);
    void EndChainInsurances(int chain, int owner);

    // The lines of a data file (question or mail file) found by its name.
    const std::vector<std::string>* DataFileLines(const std::string& name);

    // Strength-dependent decisions.
    EStaerke Strength() const;
    bool ComputerBuys(int field);
    bool InsuranceWanted();
    int CasinoShare();
    CAntwort ComputerAnswersComputer(const CHandel& deal);
    bool StrongProposes(CHandel& deal);
    void StrongSellDown();
    void StrongExpand();
    bool StrongDeposits();
    void Explain(int player, const CGrund& reason);
    CVorausschau& Thinker();
    CAbwaegung Weigh(int self, bool turnEnds, const std::vector<CZug>& options);
    double StartTiming() const;
    void RecordTime(EStaerke level, double start);

    static constexpr size_t kReasonsKept = 100;
    std::deque<CBegruendet> m_reasons;
    std::unique_ptr<CVorausschau> m_thinker;
    std::uint32_t m_thinkingSeed;
    long long m_lastNeed = 0; // the payment RaiseFunds was last asked for

    CKontorixDoc& m_doc;
    CTurnFrontEnd m_ui;
    CDateisuche m_dataFiles;
    CTextCache m_textFiles;
};
