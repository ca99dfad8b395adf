#pragma once

#include "core/KontorixDoc.h"
#include "models/HelpContext.h"
#include "models/Meldung.h"

#include <array>
#include <optional>
#include <string>

// Setup mode: a position is composed by hand, shop by shop, and saved as a game.

// The question of the setup command: offset 58 (OK/Cancel) to switch the mode on,
// offset 102 (Yes/No) to leave it, which starts a new game.
CMeldung SetupToggleQuestion(const CKontorixDoc& doc, bool modeOn);

// A click on a field in setup mode: offset 52 for anything but a shop.
CMeldung SetupClickRefusal(const CKontorixDoc& doc, int field);

// The owner and level dialog of one shop.
class CZusammenstellen {
public:
    static constexpr int kHelpContext = 107;

    CZusammenstellen(CKontorixDoc& doc, int field);

    int Owner() const { return m_owner; }
    int Level() const { return m_level; }

    // Players out of the game cannot be chosen; in a chain with an expanded shop the owner
    // cannot be changed at all.
    bool OwnerSelectable(int owner) const;
    // Select a radio; false, and nothing changed, for a disabled one.
    bool SelectOwner(int owner);
    bool SelectLevel(int level);

    // OK: offset 53 for a stage without an owner, 54 when the owner does not hold the whole
    // chain as it stands now; the dialog then stays open.
    CMeldung Confirm() const;
    // After OK: owner and level are set and the shop's credit-limit security moves from the
    // old owner to the new one; cash and wealth are not touched. False when Confirm refuses.
    bool Apply();

private:
    CKontorixDoc& m_doc;
    CHelpContext m_help;
    int m_field;
    int m_owner;
    int m_level;
};

// The prices and yields dialog of one shop: six prices, then six yields, each 1..2147483647.
class CPreise {
public:
    static constexpr int kEntries = 2 * kLevelCount;
    static constexpr int kHelpContext = 115;
    using CEintraege = std::array<std::string, kEntries>;

    CPreise(CKontorixDoc& doc, int field) : m_doc(doc), m_help(doc, kHelpContext), m_field(field) {}

    // The present values as the edits show them at opening.
    CEintraege Entries() const;

    struct CPruefung {
        std::optional<int> badEntry; // the first entry that is no number in range
        std::string message;         // the number field's complaint for it
    };
    CPruefung Check(const CEintraege& entries) const;
    // The visit fee of each level as the yields typed make it; none from the first yield that
    // is no number in range on.
    std::array<std::optional<int>, kLevelCount> Fees(const CEintraege& entries) const;
    // Writes all twelve values when every entry is valid, nothing otherwise. A new
    // purchase price of an owned shop changes the owner's credit limit with it.
    bool Apply(const CEintraege& entries);

private:
    CKontorixDoc& m_doc;
    CHelpContext m_help;
    int m_field;
};
