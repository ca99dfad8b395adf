/*
 * Tests CheckInvariants, which returns no value for a consistent game and otherwise a text naming
 * the first broken rule. ConsistentGame builds a fresh document and sets owners, a level and
 * positions on it. Each CBruch row works on a copy of that game, breaks one rule through its
 * lambda and names the exact text expected. The parameterised test compares the two.
 */
#include "core/Pruefung.h"

#include "core/Geld.h"
#include "core/KontorixDoc.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>

namespace {

// A game in progress that keeps every rule: player 1 owns the pharmacies (fields 1, 3 and 4)
// with two stages on field 1 and stands on field 3, player 2 stands on field 3 too, player 3
// on field 12, player 4 waits at home.
CKontorixDoc ConsistentGame() {
    CKontorixDoc doc;
    doc.OnNewDocument();
    for (int field : {1, 3, 4})
        doc.fields[field].owner = 0;
    doc.fields[1].level = 2;
    for (auto [player, field] : {std::pair{0, 3}, std::pair{1, 3}, std::pair{2, 12}})
        doc.players[player].position = field;
    return doc;
}

// One broken rule: a name that becomes the test's name, the change that breaks the rule, and the
// text CheckInvariants must return.
struct CBruch {
    const char* name;
    std::function<void(CKontorixDoc&)> breakRule;
    std::string complaint;
};

// Lets gtest print a failing row by its name instead of its raw bytes.
std::ostream& operator<<(std::ostream& out, const CBruch& row) {
    return out << row.name;
}

class CheckInvariantsTest : public ::testing::TestWithParam<CBruch> {};

TEST(CheckInvariantsTest, AGameThatKeepsEveryRulePasses) {
    EXPECT_EQ(CheckInvariants(ConsistentGame()), std::nullopt);
}

TEST_P(CheckInvariantsTest, ABrokenRuleIsNamed) {
    CKontorixDoc doc = ConsistentGame();
    GetParam().breakRule(doc);
    EXPECT_EQ(CheckInvariants(doc), GetParam().complaint);
}

// The current player's text shows the raw index when it is out of range, 4 or -1, but one more
// than the index when it is in range: current 3 gives "current player 4".
INSTANTIATE_TEST_SUITE_P(
    Rules, CheckInvariantsTest,
    ::testing::Values(CBruch{"CurrentPlayerPastTheLast", [](CKontorixDoc& d) { d.current = 4; },
                             "current player 4 out of range"},
                      CBruch{"CurrentPlayerNegative", [](CKontorixDoc& d) { d.current = -1; },
                             "current player -1 out of range"},
                      CBruch{"CurrentPlayerBankrupt",
                             [](CKontorixDoc& d) {
                                 d.current = 3;
                                 d.players[3].inGame = false;
                             },
                             "current player 4 is not in the game"},
                      CBruch{"CurrentPlayerNotPlaying",
                             [](CKontorixDoc& d) {
                                 d.current = 3;
                                 // Taking part and being in the game are separate flags, and
                                 // either one false breaks the same rule.
                                 d.players[3].takesPart = false;
                             },
                             "current player 4 is not in the game"},
                      CBruch{"PieceBeyondTheLastField",
                             [](CKontorixDoc& d) { d.players[2].position = 40; },
                             "player 3 stands on 40"},
                      CBruch{"PieceBelowHome", [](CKontorixDoc& d) { d.players[3].position = -2; },
                             "player 4 stands on -2"},
                      CBruch{"OwnerPastTheLastPlayer",
                             [](CKontorixDoc& d) { d.fields[6].owner = 4; }, "field 6 has owner 4"},
                      CBruch{"OwnerBelowNobody", [](CKontorixDoc& d) { d.fields[6].owner = -2; },
                             "field 6 has owner -2"},
                      CBruch{"LevelAboveTheLease", [](CKontorixDoc& d) { d.fields[1].level = 6; },
                             "field 1 has level 6"},
                      CBruch{"NegativeLevel", [](CKontorixDoc& d) { d.fields[1].level = -1; },
                             "field 1 has level -1"},
                      CBruch{"StartFieldOwned", [](CKontorixDoc& d) { d.fields[0].owner = 1; },
                             "field 0 is no shop but has an owner or a level"},
                      CBruch{"StartFieldExpanded", [](CKontorixDoc& d) { d.fields[0].level = 1; },
                             "field 0 is no shop but has an owner or a level"},
                      CBruch{"ShopOfABankruptPlayer",
                             [](CKontorixDoc& d) {
                                 // The turn moves to player 2 so that the current-player rule,
                                 // which is checked first, does not report player 1 leaving. Only
                                 // the field rule is left broken.
                                 d.players[0].inGame = false;
                                 d.current = 1;
                             },
                             "field 1 belongs to player 1, who is out of the game"},
                      // The players are checked before the fields.
                      CBruch{"FirstBrokenRuleWins",
                             [](CKontorixDoc& d) {
                                 d.players[3].position = -2;
                                 d.fields[6].owner = 4;
                             },
                             "player 4 stands on -2"}),
    [](const auto& row) { return std::string(row.param.name); });

} // namespace
