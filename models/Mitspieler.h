#pragma once

#include "core/KontorixDoc.h"
#include "models/Einstellungen.h"
#include "models/HelpContext.h"

#include <array>
#include <optional>
#include <string>

// One player's row of the player setup as the dialog shows it.
struct CMitspielerZeile {
    std::string name;
    std::string cash;
    std::string questionFile;
    bool computer = false;
    bool takesPart = true;
    EStaerke strength = EStaerke::Normal;
};

// Who plays the next game: names, starting cash, computer control, taking part and question
// files. Player 1 is always a person, players 1 and 2 always play.
class CMitspieler {
public:
    static constexpr int kHelpContext = 118;
    // What the name fields take: room for any real name, and a line of the files stays short.
    static constexpr int kMaxNameLength = ::kMaxNameLength;
    // Fields of a row that can be refused, for CSeitenfehler::field: row * kRowFields + field.
    enum EFeld { Cash, QuestionFile, kRowFields };

    explicit CMitspieler(CKontorixDoc& doc);
    CMitspieler(const CMitspieler&) = delete;
    CMitspieler& operator=(const CMitspieler&) = delete;

    const std::array<CMitspielerZeile, kPlayerCount>& Rows() const { return m_rows; }

    static bool ComputerChoosable(int player) { return player > 0; }
    static bool TakingPartChoosable(int player) { return player > 1; }

    // Checks every row first; on a refusal nothing is copied. Otherwise each player's cash
    // becomes his cash and wealth, and players 3 and 4 take part and are in the game as chosen.
    std::optional<CSeitenfehler> Store(const std::array<CMitspielerZeile, kPlayerCount>& rows);

private:
    CKontorixDoc& m_doc;
    CHelpContext m_help;
    std::array<CMitspielerZeile, kPlayerCount> m_rows;
};
