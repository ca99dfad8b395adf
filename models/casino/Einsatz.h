#pragma once

#include "core/KontorixDoc.h"
#include "models/HelpContext.h"

#include <optional>
#include <string>
#include <string_view>

// What is shared by the two casino games: the end of a hand or a game, and the net result.

// The message after a hand or a game and what it books.
struct CKasinoAusgang {
    int textOffset = 0;
    bool mies = false; // the player's Mies picture instead of the normal one
    std::optional<EKlang> sound;
    int stakes = 0; // stakes won (positive) or lost (negative)

    const std::string& Picture(const CSpieler& p) const {
        return mies ? p.miesPictureFile : p.pictureFile;
    }
};

// A line of what a game pays: its label and the stakes won (positive) or lost (negative).
struct CAuszahlung {
    int labelOffset = 0;
    int stakes = 0;
};

namespace kasino {

// No hand or game wins or loses more stakes than this.
inline constexpr int kMostStakes = 3;

// The sum of all hands as the turn engine books it. Kept within what can be paid or received
// without overflow, however long the visit lasts.
int BookableNet(long long net);
// "Gewonnen: 1500 Taler" for 0 or more, "Verloren: 1500 Taler" below.
std::string NetResultText(const CKontorixDoc& doc, long long net);
// What a number of stakes comes to, with its sign: "+3000 Taler", "-2000 Taler", "0 Taler".
std::string StakesText(const CKontorixDoc& doc, int stakes, int stake);
} // namespace kasino

// What the stake dialog's OK found.
enum class EEinsatzFehler { None, NotAnInteger, OutOfRange, MoreThanFunds };

struct CEinsatzPruefung {
    EEinsatzFehler fault = EEinsatzFehler::None;
    int stake = 0;         // the accepted stake
    int messageOffset = 0; // kOffsetStakeAboveMoney or 0
    std::string message;   // the text shown when refused; empty when accepted
    bool Accepted() const { return fault == EEinsatzFehler::None; }
};

// The stake dialog: the current player sets the stake for a casino visit.
class CEinsatz {
public:
    static constexpr int kMinStake = 100;
    static constexpr int kMaxStake = 99999;
    static constexpr int kHelpContext = 104;

    // Sets the help context while the dialog is open.
    explicit CEinsatz(CKontorixDoc& doc);
    CEinsatz(const CEinsatz&) = delete;
    CEinsatz& operator=(const CEinsatz&) = delete;

    // What the edit shows when the dialog opens.
    int DefaultStake() const { return m_doc.defaultStake; }
    // The OK button: the entered text must be a whole number in range that the player can
    // cover when the casino rule asks for it.
    CEinsatzPruefung Check(std::string_view entered) const;
    // What is at risk in one round for the stake being typed; empty while the text is no
    // stake in range.
    std::string MostPerRoundText(std::string_view entered) const;
    // Cash and credit limit of the current player, what the stake rule compares with.
    std::string FundsText() const;

private:
    CKontorixDoc& m_doc;
    CHelpContext m_help;
};
