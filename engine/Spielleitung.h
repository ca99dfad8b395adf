#pragma once

#include "ai/Rechner.h"
#include "core/Handel.h"
#include "core/KontorixDoc.h"
#include "engine/Oberflaeche.h"
#include "engine/TurnFrontEnd.h"
#include "engine/UndoHistory.h"
#include "engine/seats/Aufzeichnung.h"
#include "engine/seats/Sitzordnung.h"
#include "engine/seats/Vorausschau.h"
#include "files/Dateiergebnis.h"
#include "files/Dateisuche.h"
#include "files/Fortsetzung.h"
#include "files/Textdatei.h"

#include <array>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

// The flags the rules and the screen both read.
struct CSpielstatus {
    int dieA = 0; // face value - 1
    int dieB = 0;
    bool newGame = false;     // a new game was set up during the running turn
    bool setupMode = false;   // a position is being composed; rolling is refused
    bool gameStarted = false; // a game to lose: set by the first roll and by loading
    bool pieceMoving = false; // a piece walks across the board
    bool rollsAgain = false;  // the last turn's doubles give the same player another roll
};

enum class ESpielende { Winner, LastPlayer };

// Running totals over all games played with this engine.
struct CSpielstatistik {
    long long gamesEnded = 0;
    long long shopsBought = 0;
    long long stagesBuilt = 0;
    long long tradesMade = 0;
    long long bankruptcies = 0;
    std::array<long long, kPlayerCount> bankruptciesOf{};
};

// The advice for a person: what the strong computer would do in his place, and why.
struct CTipp {
    std::string text;
};

// Plays the turns: dice, walking, the action of each field. Whatever a player decides, the
// player's seat answers (engine/seats/).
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
    CDenkvorgaben thinking; // how long and how far the strong players look ahead
    CAufzeichnung recorder; // the seats' thinking times, reasons and avoidable bankruptcies
    int lastWinner = -1;    // the declared winner, or the richest one left after bankruptcies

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
    // Whether the running game may be given up: asks once a game is under way (offset 59).
    bool ConfirmAbort();
    // Gives up the running game: pieces home, a fresh game without high scores, pot empty.
    bool AbortGame();
    // Reads the saved game; only once it reads well, asks ConfirmAbort, gives up the running
    // game and puts the file's game in its place, named after the file. A file that cannot be
    // read, a "No" and a refusal while busy (both message 0) leave the running game as it was.
    CDateiErgebnis LoadGame(const std::filesystem::path& path);
    // Writes the game to the file and names the game after it.
    CDateiErgebnis SaveGame(const std::filesystem::path& path);
    // A game is under way that differs from the one last saved or loaded: quitting loses it.
    bool UnsavedGame() const;

    // The autosave in the folder: written at the end of every turn, removed when the game ends or
    // is given up. A write that fails calls onTrouble, once until a write succeeds again; the
    // game goes on.
    void KeepAutosave(std::filesystem::path folder,
                      std::function<void(const CDateiErgebnis&)> onTrouble = {});
    const std::optional<CFortsetzung>& Autosave() const { return m_autosave; }
    // Writes the autosave now, if one is kept and a game is under way.
    void WriteAutosave();
    // The autosave's game read and tried on a copy of this game, which then shows the game as it
    // would go on. Message 0 when there is none; offset 56 and the reason when it is damaged.
    CDateiErgebnis ReadAutosave(CFortsetzungsstand& kept, CKontorixDoc& preview) const;
    // Puts the kept game in place of the running one, with its title and log, and keeps it in the
    // autosave again at once. A refusal leaves the running game.
    CDateiErgebnis ContinueGame(const CFortsetzungsstand& kept);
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

    // A person's decision between turns (trade, deposits, insurance, warnings, stages, a sale,
    // a mark, an edit in setup mode), made through the window between Begin and End, becomes
    // one step that Undo takes back and Redo makes again, until the next roll.
    CUndoHistory::CStart BeginDecision(EDecision decision) const {
        return m_undo.Begin(decision, m_doc);
    }
    void EndDecision(const CUndoHistory::CStart& start) { m_undo.End(start, m_doc); }
    EUndoLimit UndoLimit();
    EUndoLimit RedoLimit();
    std::string UndoPrompt();
    std::string RedoPrompt();
    // False when refused, telling the person why while a turn runs; the board follows.
    bool Undo();
    bool Redo();

    // The seat of a player: whoever answers the turn's questions for that player.
    CPlatz& Seat(int player) { return m_seats[player]; }
    CSitzordnung& Seats() { return m_seats; }
    // What the current player lacks for a payment of amount is raised, if the seat does so.
    void RaiseFunds(long long amount);
    // Builds the planned levels for the current player, paying for them.
    void BuildStages(const std::vector<std::pair<int, int>>& plan);

    // A computer partner's answer to a person's proposal; the reason is kept for LastReason.
    CAntwort ComputerAnswersProposal(const CHandel& deal);
    // What the strong computer would do now in the current player's place; changes nothing.
    CTipp Hint();
    // The newest reasons of the computer players' decisions, oldest first.
    const std::deque<CBegruendet>& Reasons() const { return recorder.Reasons(); }
    // The reason of the player's latest decision in the document's language; empty if none.
    std::string LastReason(int player) const { return recorder.LastReason(m_doc, player); }
    // The look-ahead's own random stream; the real game's generator is never drawn from.
    void SetThinkingSeed(std::uint32_t seed) { m_seats.SetThinkingSeed(seed); }

    void ClearTradeMarks();
    // The player's piece to its home, keeping the pieces-here counts right.
    void SendHome(int player);

    CKontorixDoc& Doc() { return m_doc; }
    // For the seats: the front end, the sounds, the data files, and whether the game ended.
    CTurnFrontEnd& FrontEnd() { return m_ui; }
    void Sound(const std::string& file, bool playFully);
    void SoundSlot(EKlang slot, bool playFully);
    void SoundSlot(EKlang slot) { SoundSlot(slot, m_doc.soundPlayFully); }
    // The lines of a data file (question or mail file) found by its name.
    const std::vector<std::string>* DataFileLines(const std::string& name, std::uintmax_t maxBytes);
    bool GameOver() const { return status.newGame; }

private:
    void PlayTurns(bool whileComputersMove);
    void PlayOneTurn();
    bool RefusedWhileBusy();
    bool AnyPersonActive();
    void RollDice();
    void ActOnField(bool& turnEnds);
    void EndOfTurn();
    std::string Name(int player) const { return m_doc.players[player].name; }
    // An event that moves no money; built only while the log is on.
    bool Logging() const { return m_doc.log.On(); }
    void Note(CEreignis event) { m_doc.log.Add(std::move(event)); }
    void Transfer(int shop, int from, int to);
    void EndBrokenChainInsurances(int shop, int owner);
    // Gives up the running game for the saved game's lines, after asking when confirm is set.
    CDateiErgebnis TakeSavedGame(const std::vector<std::string>& lines, bool confirm);
    // Whether the decisions between turns are this computer's to take back.
    bool DecidesHere();
    void AfterUndo();

    long long m_lastNeed = 0;             // the payment RaiseFunds was last asked for
    std::vector<std::string> m_fileLines; // the game as last saved or loaded
    std::optional<CFortsetzung> m_autosave;
    std::function<void(const CDateiErgebnis&)> m_onAutosaveTrouble;
    bool m_autosaveFailing = false;

    CKontorixDoc& m_doc;
    CTurnFrontEnd m_ui;
    CDateisuche m_dataFiles;
    CTextCache m_textFiles;
    CUndoHistory m_undo;
    CSitzordnung m_seats; // last: the seats reach the members above
};
