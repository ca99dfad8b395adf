/*
 * Runs the game for one document and one front end. Roll and PlayTurn enter PlayTurns. Each turn
 * there rolls, walks the piece, acts on the field, ends the turn, picks the next player and writes
 * the autosave. A game that ends goes through NewGame, which sets status.newGame so that the
 * running turn stops early. Loading and continuing go through TakeSavedGame, which tests the file
 * on a copy before replacing the game. Most commands, undo and redo are refused while a turn runs,
 * and the turn's decisions limit how far back undo can reach.
 */
#include "engine/Spielleitung.h"

#include "core/Pruefung.h"
#include "core/texts/Spielzug.h"
#include "engine/seats/RechnerStark.h"
#include "files/Konfiguration.h"
#include "files/Spielstand.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>

namespace {

// Debug builds stop at the first turn or load that leaves the game inconsistent, while the
// fault is still near; a release build plays on.
void CheckState([[maybe_unused]] const CKontorixDoc& doc, [[maybe_unused]] const char* after) {
#ifndef NDEBUG
    // CheckInvariants yields a description only when some rule of the game is broken; that text
    // goes into the message before the program stops.
    if (const auto broken = CheckInvariants(doc)) {
        std::fprintf(stderr, "kontorix: the game is inconsistent after %s: %s\n", after,
                     broken->c_str());
        std::abort();
    }
#endif
}

} // namespace

// The seats are built with a reference back to this object.
CSpielleitung::CSpielleitung(CKontorixDoc& doc, COberflaeche& ui)
    : m_doc(doc), m_ui(ui), m_seats(*this) {}

CSpielleitung::~CSpielleitung() = default;

// PlayTurns stops letting computers move on their own once this is false, so a table of computers
// alone never loops.
bool CSpielleitung::AnyPersonActive() {
    for (const auto& p : m_doc.players)
        if (p.Active() && Seat(p.index).Person())
            return true;
    return false;
}

void CSpielleitung::RaiseFunds(long long amount) {
    // Kept so that GoBankrupt can hand the seat the amount that could not be raised.
    m_lastNeed = amount;
    Seat(m_doc.current).RaiseFunds(amount);
}

CAntwort CSpielleitung::ComputerAnswersProposal(const CHandel& deal) {
    // An invalid partner gets a default answer, and undo is not limited in that case.
    if (!IsValidPlayer(deal.partner))
        return {};
    // Asked once, a computer would not answer again the same way for certain: the deal is final.
    m_undo.Stop(EUndoLimit::Computer);
    return Seat(deal.partner).AnswerProposal(deal);
}

CTipp CSpielleitung::Hint() {
    return CRechnerStark::Hint(*this);
}

void CSpielleitung::Roll() {
    // The roll button is off and the Space key does nothing while a turn runs.
    if (Busy())
        return;
    if (status.setupMode) {
        m_ui.ShowMessage(m_doc.LoadText(kOffsetNoRollInSetupMode));
        return;
    }
    // true lets computer players follow on until a person is to move; the button is switched back
    // on afterwards because PlayOneTurn switched it off.
    PlayTurns(true);
    m_ui.SetRollEnabled(true);
}

void CSpielleitung::PlayTurn() {
    if (!Busy())
        PlayTurns(false);
}

void CSpielleitung::PlayTurns(bool whileComputersMove) {
    const CTurnFrontEnd::CTurn turn(m_ui);
    // Decisions made before this roll can no longer be taken back.
    m_undo.Stop(EUndoLimit::Roll);
    status.rollsAgain = false;
    try {
        PlayOneTurn();
        CheckState(m_doc, "a turn");
        // Without whileComputersMove (PlayTurn) only one turn is played. With it, turns go on
        // while the player to move is an active computer and some person still plays.
        while (whileComputersMove && !Seat(m_doc.current).Person() && m_doc.Current().Active() &&
               AnyPersonActive()) {
            PlayOneTurn();
            CheckState(m_doc, "a turn");
        }
    } catch (const CTurnFrontEnd::CLost&) {
        // A new game began while the front end had control: it stays exactly as it was set up.
        status.pieceMoving = false;
        status.newGame = false;
        CheckState(m_doc, "a turn abandoned for a new game");
        status.rollsAgain = false;
    }
}

// True when a turn is running; the person is then told to wait, and the caller should do nothing.
bool CSpielleitung::RefusedWhileBusy() {
    if (!Busy())
        return false;
    m_ui.ShowMessage(m_doc.LoadText(kOffsetWaitForTurn));
    return true;
}

bool CSpielleitung::CommandAllowed() {
    return !RefusedWhileBusy();
}

bool CSpielleitung::ConfirmAbort() {
    if (RefusedWhileBusy())
        return false;
    // Before the first turn there is nothing to lose, so no question is asked.
    return !status.gameStarted || m_ui.AskYesNo(m_doc.LoadText(kOffsetAbortQuestion));
}

bool CSpielleitung::AbortGame() {
    if (RefusedWhileBusy())
        return false;
    for (int i = 0; i < kPlayerCount; ++i)
        SendHome(i);
    // NewGame(false) shows no high-score list.
    NewGame(false); // reads the configuration again
    // The pot is cleared after NewGame has read the configuration.
    m_doc.ignorancePot = 0;
    // No turn is running here to consume the flag, so it is cleared at once.
    status.newGame = false;
    return true;
}

CDateiErgebnis CSpielleitung::LoadGame(const std::filesystem::path& path) {
    if (RefusedWhileBusy())
        return CDateiErgebnis::Failed(0);
    std::vector<std::string> lines;
    if (CDateiErgebnis read = ReadSavedGame(path, lines); !read)
        return read;
    const CDateiErgebnis result = TakeSavedGame(lines, true);
    // Title and saved lines are recorded only on success; UnsavedGame compares against those
    // lines.
    if (result) {
        m_doc.title = TitleFromPath(path);
        m_fileLines = SavedGameLines(m_doc);
    }
    return result;
}

CDateiErgebnis CSpielleitung::TakeSavedGame(const std::vector<std::string>& lines, bool confirm) {
    {
        // Tried on a copy first, so that a refused file leaves the running game untouched.
        CKontorixDoc trial = m_doc;
        if (CDateiErgebnis fits = ::LoadGame(trial, lines); !fits)
            return fits;
    }
    // ContinueGame passes false, so the autosave is taken up without a question.
    if (confirm && !ConfirmAbort())
        return CDateiErgebnis::Failed(0);
    // Callers have already checked Busy, so this abort is not refused.
    AbortGame();
    // The fresh game is the one the copy took the file into, so the file fits again.
    const CDateiErgebnis result = ApplySavedGame(m_doc, lines);
    // On failure the fresh game from AbortGame stays and counts as not started.
    if (result)
        status.gameStarted = true;
    CheckState(m_doc, "loading a game");
    for (int i = 0; i < kPlayerCount; ++i)
        m_ui.PlacePiece(i);
    m_ui.InvalidateAll();
    m_ui.RefreshPanel();
    return result;
}

CDateiErgebnis CSpielleitung::SaveGame(const std::filesystem::path& path) {
    if (RefusedWhileBusy())
        return CDateiErgebnis::Failed(0);
    const CDateiErgebnis result = ::SaveGame(m_doc, path);
    if (result) {
        m_doc.title = TitleFromPath(path);
        m_fileLines = SavedGameLines(m_doc);
    }
    return result;
}

bool CSpielleitung::UnsavedGame() const {
    // A game in which no turn was played never counts as unsaved.
    return status.gameStarted && SavedGameLines(m_doc) != m_fileLines;
}

void CSpielleitung::KeepAutosave(std::filesystem::path folder,
                                 std::function<void(const CDateiErgebnis&)> onTrouble) {
    m_autosave.emplace(std::move(folder));
    m_onAutosaveTrouble = std::move(onTrouble);
    // Cleared so that the first failure of the new autosave is reported.
    m_autosaveFailing = false;
}

void CSpielleitung::WriteAutosave() {
    // Nothing is written in setup mode or before the first turn.
    if (!m_autosave || !status.gameStarted || status.setupMode)
        return;
    const CDateiErgebnis written = m_autosave->Write(m_doc);
    // Trouble is reported once for each run of failures. For example, the writes fail, fail,
    // succeed, fail: the callback runs twice.
    if (!written && !m_autosaveFailing && m_onAutosaveTrouble)
        m_onAutosaveTrouble(written);
    m_autosaveFailing = !written;
}

CDateiErgebnis CSpielleitung::ReadAutosave(CFortsetzungsstand& kept, CKontorixDoc& preview) const {
    if (!m_autosave || !m_autosave->Exists())
        return CDateiErgebnis::Failed(0);
    CFortsetzungsstand read;
    if (CDateiErgebnis result = m_autosave->Read(read); !result)
        return result;
    // The preview starts from the running game and then takes the file's lines; the running game
    // itself is not touched.
    preview = m_doc;
    if (CDateiErgebnis fits = ::LoadGame(preview, read.lines); !fits)
        return CDateiErgebnis::Failed(fits.message,
                                      std::string(CFortsetzung::kGameFile) + ": " + fits.reason);
    if (!read.title.empty())
        preview.title = read.title;
    // kept is filled only when the file fits.
    kept = std::move(read);
    return CDateiErgebnis::Done();
}

CDateiErgebnis CSpielleitung::ContinueGame(const CFortsetzungsstand& kept) {
    if (RefusedWhileBusy())
        return CDateiErgebnis::Failed(0);
    // The fresh game set up on the way gives up no game: the autosave stays until it is
    // written again.
    std::optional<CFortsetzung> autosave = std::move(m_autosave);
    m_autosave.reset();
    const CDateiErgebnis result = TakeSavedGame(kept.lines, false);
    m_autosave = std::move(autosave);
    if (!result)
        return result;
    if (!kept.title.empty())
        m_doc.title = kept.title;
    if (!kept.log.empty())
        m_doc.log.Restore(kept.log);
    // Recorded after the log and title are restored, so the continued game counts as saved.
    m_fileLines = SavedGameLines(m_doc);
    WriteAutosave();
    return result;
}

bool CSpielleitung::SetSetupMode(bool on) {
    if (RefusedWhileBusy())
        return false;
    if (status.setupMode != on) {
        status.setupMode = on;
        // Leaving setup mode starts a fresh game from the configuration.
        if (!on)
            AbortGame();
    }
    return true;
}

void CSpielleitung::PlayOneTurn() {
    SoundSlot(EKlang::Roll);
    status.gameStarted = true;
    ClearTradeMarks();
    m_ui.SetRollEnabled(false);
    RollDice();

    CSpieler& p = m_doc.Current();
    // Dice are kept from 0 to 5, so the log adds one to each.
    if (Logging())
        Note({.kind = EEreignis::Roll,
              .player = p.index,
              .die1 = status.dieA + 1,
              .die2 = status.dieB + 1,
              .flag = status.dieA == status.dieB});
    bool turnEnds = false;
    if (status.dieA == status.dieB) {
        // Doubles free a player who sits out.
        if (p.SitsOut()) {
            p.miesFace = false;
            m_ui.SelectPicture(p.index, false);
        }
        p.roundsToSitOut = 0;
        ++p.doublesInARow;
    } else {
        p.doublesInARow = 0;
    }
    if (p.doublesInARow >= 3) {
        // The extra round is there because EndOfTurn, later in this same turn, already counts one
        // down.
        SitOut(m_doc.roundsAfterTripleDoubles + 1, true, true);
        turnEnds = true;
    }
    if (!p.SitsOut()) {
        // Each die is stored one lower than it shows, hence the 2. For example, dice showing 3 and
        // 5 are stored as 2 and 4, so a piece on field 10 goes to 10 + 2 + 4 + 2 = 18.
        int target = p.position + status.dieA + status.dieB + 2;
        if (target >= kFieldCount)
            target -= kFieldCount;
        MovePieceTo(target);
        if (!GameOver())
            ActOnField(turnEnds);
    }
    if (!GameOver() && p.inGame)
        EndOfTurn();
    // An extra roll follows doubles, but not after triple doubles, vacation or a game that ended.
    status.rollsAgain = status.dieA == status.dieB && !turnEnds && !status.newGame;
    if (!status.rollsAgain && !status.newGame)
        NextPlayer();
    if (!status.newGame)
        Seat(m_doc.current).StartOfTurn();
    // status.newGame is read and cleared here, and the turn that set it ends.
    const bool ended = status.newGame;
    if (ended)
        status.rollsAgain = false;
    status.newGame = false;
    // A game that ended took its autosave with it.
    if (!ended)
        WriteAutosave();
}

void CSpielleitung::RollDice() {
    // Five frames are shown; the last frame's values are the roll.
    for (int frame = 0; frame < 5; ++frame) {
        status.dieA = m_doc.random.RandomRange(0, 5);
        status.dieB = m_doc.random.RandomRange(0, 5);
        m_ui.ShowDice(status.dieA, status.dieB);
        m_ui.WaitPumping(kDiceFrameMs);
    }
}

// Every test reads the position afresh: an action may have moved the piece.
void CSpielleitung::ActOnField(bool& turnEnds) {
    CSpieler& p = m_doc.Current();
    if (p.position == feld::kMail)
        MailField();
    // The mail field can send the piece home, and then no other field acts.
    if (GameOver() || p.position == kHome)
        return;
    if (m_doc.fields[p.position].IsBusiness())
        LandOnShop(p.position);
    if (GameOver())
        return;
    if (p.position == feld::kPriceRise)
        PriceRise();
    if (p.position == feld::kDiceCasino)
        Casino(ECasino::Dice);
    if (GameOver())
        return;
    if (p.position == feld::kIgnorance && m_doc.ignorancePot > 0)
        CrackPot();
    if (GameOver())
        return;
    if (p.position == feld::kVacation) {
        // The rounds passed here are not used, because SitOut sets 2 rounds for anything but a
        // penalty.
        SitOut(m_doc.roundsAfterTripleDoubles, false, true);
        turnEnds = true;
    }
    if (p.position == feld::kNewspaper)
        NewspaperStand();
    else if (p.inGame)
        Seat(p.index).AwayFromNewspaper();
    if (GameOver())
        return;
    if (p.position == feld::kCardCasino)
        Casino(ECasino::Cards);
    if (GameOver())
        return;
    if (p.position == feld::kQuestion1 || p.position == feld::kQuestion2)
        QuestionField();
}

void CSpielleitung::EndOfTurn() {
    CSpieler& p = m_doc.Current();
    // When one round is left, the face is restored before the count reaches zero below.
    if (p.roundsToSitOut == 1) {
        p.miesFace = false;
        m_ui.SelectPicture(p.index, false);
    }
    if (m_doc.disastersOn)
        DisasterCheck();
    if (!GameOver() && p.roundsToSitOut >= 1)
        --p.roundsToSitOut;
}

void CSpielleitung::MovePieceTo(int target) {
    // An invalid target is ignored and the piece does not move.
    if (!IsValidField(target))
        return;
    CSpieler& p = m_doc.Current();
    status.pieceMoving = true;
    if (p.position == kHome)
        target = (target + 1) % kFieldCount;
    if (Logging() && p.position != target)
        Note({.kind = EEreignis::Move,
              .player = p.index,
              .field = target,
              .from = p.position,
              .to = target});
    bool keepWalking = true;
    while (p.position != target && keepWalking) {
        const int from = p.position;
        if (from != kHome)
            m_ui.InvalidateField(from);
        const int next = from == kHome ? 0 : (from + 1) % kFieldCount;
        p.position = next;
        m_ui.PlacePiece(p.index);
        m_ui.WaitPumping(kStepMs);
        // Passing from the last field onto field 0 pays the start bonus. Its result can stop the
        // walk, and target == 0 tells it that the piece stops on start.
        if (from == kFieldCount - 1 && next == 0)
            keepWalking = StartBonus(target == 0);
    }
    status.pieceMoving = false;
}

void CSpielleitung::NextPlayer() {
    // At most one full circle: when nobody is active, the player to move is the same as before.
    for (int tries = 0; tries < kPlayerCount; ++tries) {
        m_doc.current = (m_doc.current + 1) % kPlayerCount;
        if (m_doc.Current().Active())
            break;
    }
    if (m_doc.Current().OnBoard())
        m_ui.PlacePiece(m_doc.current);
    m_ui.RefreshPanel();
}

void CSpielleitung::SendHome(int player) {
    if (!IsValidPlayer(player))
        return;
    CSpieler& p = m_doc.players[player];
    if (p.OnBoard())
        m_ui.InvalidateField(p.position);
    p.PlaceAtHome();
    m_ui.PlacePiece(player);
}

void CSpielleitung::SitOut(int rounds, bool penalty, bool showNotice) {
    CSpieler& p = m_doc.Current();
    Sound(m_doc.fieldSounds[feld::kVacation], m_doc.soundPlayFully);
    const std::string text = penalty ? p.name + m_doc.LoadText(kOffsetTripleDoubles)
                                     : p.name + " " + m_doc.LoadText(kOffsetVacation);
    if (showNotice)
        m_ui.ShowNotice(text, m_doc.LoadText(kOffsetMessageFor) + " " + p.name, p.miesPictureFile);
    p.miesFace = true;
    m_ui.SelectPicture(p.index, true);
    // A penalty uses the rounds given; every other sitting out lasts 2 rounds.
    p.roundsToSitOut = penalty ? rounds : 2;
    if (Logging())
        Note({.kind = EEreignis::SitOut,
              .player = p.index,
              .rounds = p.roundsToSitOut,
              .flag = penalty});
    p.doublesInARow = 0;
    SendHome(p.index);
}

bool CSpielleitung::GoBankrupt() {
    CSpieler& p = m_doc.Current();
    Seat(p.index).GoesBankrupt(m_lastNeed);
    SoundSlot(EKlang::Bankrupt);
    ++stats.bankruptcies;
    ++stats.bankruptciesOf[p.index];
    for (auto& f : m_doc.fields) {
        if (f.owner != p.index)
            continue;
        f.level = 0;
        f.owner = kNobody;
        f.insured.fill(false);
        m_ui.InvalidateLevelStrip(f.index);
        m_ui.InvalidateOwnerStrip(f.index);
    }
    SendHome(p.index);
    p.miesFace = true;
    m_ui.SelectPicture(p.index, true);
    p.inGame = false;
    {
        // The cash is cleared inside the booking, so the log records the cleared amount.
        CBooking booking = m_doc.Booking(EEreignis::Bankruptcy, p.index);
        const int cleared = p.cash;
        p.cash = 0;
        booking.Book([&](CEreignis& e) { e.amount = cleared; });
    }
    m_ui.ShowNotice(p.name + " " + m_doc.LoadText(kOffsetBankrupt),
                    m_doc.LoadText(kOffsetBankruptTitle), p.miesPictureFile);
    // Dice 0 and 1 are not doubles, so PlayOneTurn grants no extra roll after a bankruptcy.
    status.dieA = 0;
    status.dieB = 1;

    int left = 0;
    int people = 0;
    int richest = -1;
    for (const auto& q : m_doc.players) {
        if (!q.Active())
            continue;
        ++left;
        // The richest active player is found with a strict comparison, so in a tie the first one
        // found stays.
        if (richest < 0 || q.wealth > m_doc.players[richest].wealth)
            richest = q.index;
        if (Seat(q.index).Person())
            ++people;
    }
    // The game goes on while more than one player is left and at least one of them is a person.
    if (left > 1 && people > 0)
        return false;
    lastEnd = ESpielende::LastPlayer;
    lastWinner = richest;
    ++stats.gamesEnded;
    NewGame(true);
    return true;
}

void CSpielleitung::DeclareWinner(int player) {
    if (!IsValidPlayer(player))
        return;
    SoundSlot(EKlang::Winner);
    const CSpieler& w = m_doc.players[player];
    if (Logging())
        Note({.kind = EEreignis::Win, .player = player});
    m_ui.ShowNotice(w.name + " " + m_doc.LoadText(kOffsetWinner),
                    m_doc.LoadText(kOffsetWinnerTitle), w.pictureFile);
    // Every other player leaves the game before NewGame replaces it.
    for (auto& p : m_doc.players)
        if (p.index != player)
            p.inGame = false;
    for (int i = 0; i < kPlayerCount; ++i)
        SendHome(i);
    lastEnd = ESpielende::Winner;
    lastWinner = player;
    ++stats.gamesEnded;
    NewGame(true);
}

void CSpielleitung::NewGame(bool showHighScores) {
    for (int i = 0; i < kPlayerCount; ++i)
        if (m_doc.players[i].takesPart)
            SendHome(i);
    // The game ended or was given up: the next start has nothing to continue, and a game whose
    // players entered the high-score list is never played to its end twice.
    if (m_autosave)
        m_autosave->Remove();
    if (showHighScores)
        m_ui.ShowHighScores();
    // The fresh game's starting money is booked too, so the log accounts for every cash change.
    CBooking booking = m_doc.Booking(EEreignis::NewGame, kNobody);
    m_doc.ResetGameState();
    ReadConfiguration(m_doc);
    booking.Book();
    for (int i = 0; i < kPlayerCount; ++i) {
        m_ui.SelectPicture(i, false);
        m_ui.PlacePiece(i);
    }
    m_doc.title = m_doc.LoadText(kOffsetNewGame);
    status.dieA = 0;
    status.dieB = 1;
    status.gameStarted = false;
    m_ui.RefreshPanel();
    m_ui.InvalidateAll();
    // A turn in progress reads this flag and stops instead of moving on to the next player.
    status.newGame = true;
    m_undo.Stop(EUndoLimit::Nothing);
    m_ui.GameReplaced();
}

// Only a person at this computer takes decisions back here; a person at another computer
// cannot undo, and nobody undoes theirs.
bool CSpielleitung::DecidesHere() {
    // In setup mode the decisions are always taken here.
    return status.setupMode || Seat(m_doc.current).AtThisComputer();
}

EUndoLimit CSpielleitung::UndoLimit() {
    // Checked in order: a running turn, then a player deciding elsewhere, then the undo history.
    if (Busy())
        return EUndoLimit::Busy;
    if (!DecidesHere())
        return EUndoLimit::NotHere;
    return m_undo.UndoLimit(m_doc);
}

EUndoLimit CSpielleitung::RedoLimit() {
    if (Busy())
        return EUndoLimit::Busy;
    if (!DecidesHere())
        return EUndoLimit::NotHere;
    return m_undo.RedoLimit(m_doc);
}

std::string CSpielleitung::UndoPrompt() {
    return ::UndoPrompt(m_doc, UndoLimit(), m_undo.NextUndo());
}

std::string CSpielleitung::RedoPrompt() {
    return ::RedoPrompt(m_doc, RedoLimit(), m_undo.NextRedo());
}

bool CSpielleitung::Undo() {
    // The limit is checked again, so a command given while the menu showed an older state is
    // refused.
    if (RefusedWhileBusy() || UndoLimit() != EUndoLimit::None || !m_undo.Undo(m_doc))
        return false;
    AfterUndo();
    return true;
}

bool CSpielleitung::Redo() {
    if (RefusedWhileBusy() || RedoLimit() != EUndoLimit::None || !m_undo.Redo(m_doc))
        return false;
    AfterUndo();
    return true;
}

// Pieces, board and panel are all redrawn after the document has been changed.
void CSpielleitung::AfterUndo() {
    CheckState(m_doc, "taking back or redoing a decision");
    for (int i = 0; i < kPlayerCount; ++i)
        m_ui.PlacePiece(i);
    m_ui.InvalidateAll();
    m_ui.RefreshPanel();
}

void CSpielleitung::ClearTradeMarks() {
    for (auto& f : m_doc.fields) {
        // Only the fields that were marked are redrawn.
        if (!f.marked)
            continue;
        f.marked = false;
        m_ui.InvalidateLevelStrip(f.index);
    }
}

void CSpielleitung::Sound(const std::string& file, bool playFully) {
    // With sound off or an empty file name nothing is played.
    if (m_doc.soundOn && !file.empty())
        m_ui.PlayWave(file, playFully);
}

void CSpielleitung::SoundSlot(EKlang slot, bool playFully) {
    Sound(m_doc.SoundFile(slot), playFully);
}
