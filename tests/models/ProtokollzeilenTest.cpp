/*
 * Tests EventLine, which turns a logged CEreignis into one sentence in the document's language,
 * and CProtokollfilter, which decides by player, event group and search text whether the log shows
 * an event. The expected texts carry marks for the field, chain and disaster names. Filled
 * replaces these marks with the document's own names, so the rows do not depend on how the board
 * names things.
 */
#include "models/Protokollzeilen.h"

#include "core/KontorixDoc.h"
#include "files/Konfiguration.h"

#include <gtest/gtest.h>

namespace {

// Builds an opened document for the given language; both language copies start from the same
// values, so they describe the same game.
CKontorixDoc Game(int language) {
    CKontorixDoc doc(CDokumentStart{{}, {}, language, true, 7});
    OpenDocument(doc);
    return doc;
}

struct CZeilenRow {
    const char* name;
    CEreignis event;
    const char* german; // %F: the field's name, %C: the chain's, %D: the disaster's
    const char* english;
};

// Replaces only the first occurrence of each two-character mark with the name the document gives
// for the event's field, chain or disaster.
std::string Filled(const CKontorixDoc& doc, const CEreignis& e, std::string text) {
    const std::pair<const char*, std::string> names[] = {{"%F", doc.FieldName(e.field)},
                                                         {"%C", doc.ChainName(e.chain)},
                                                         {"%D", doc.DisasterName(e.disaster)}};
    for (const auto& [mark, name] : names)
        if (const size_t at = text.find(mark); at != std::string::npos)
            text.replace(at, 2, name);
    return text;
}

class EventLineTest : public ::testing::TestWithParam<CZeilenRow> {};

TEST_P(EventLineTest, ReadsAsASentenceInBothLanguages) {
    const CZeilenRow& row = GetParam();
    // A separate document is opened for each language, so each line is built with that language's
    // names and currency.
    const CKontorixDoc german = Game(kGerman);
    const CKontorixDoc english = Game(kEnglish);
    EXPECT_EQ(EventLine(german, row.event), Filled(german, row.event, row.german));
    EXPECT_EQ(EventLine(english, row.event), Filled(english, row.event, row.english));
}

// The rows cover the branches: a roll flag means doubles, a visit flag means only part was paid,
// an empty given list reads as nothing, a negative extra on a casino event prints as a loss of
// 4000, and a mail text has its line break and double blank folded into single spaces.
INSTANTIATE_TEST_SUITE_P(
    Events, EventLineTest,
    ::testing::Values(
        CZeilenRow{"Doubles",
                   {.kind = EEreignis::Roll, .player = 0, .die1 = 4, .die2 = 4, .flag = true},
                   "Vezuv würfelt 4 und 4: Pasch",
                   "Vezuv rolls 4 and 4: doubles"},
        CZeilenRow{"VisitPaidInPart",
                   {.kind = EEreignis::Visit,
                    .player = 0,
                    .other = 1,
                    .field = 1,
                    .amount = 5000,
                    .extra = 700,
                    .flag = true},
                   "Vezuv schuldet Frank 5000 Taler für den Besuch in %F und zahlt nur 700 Taler",
                   "Vezuv owes Frank W$5000 for visiting %F and pays only W$700"},
        CZeilenRow{"TradeOneSideEmpty",
                   {.kind = EEreignis::Trade, .player = 2, .other = 3, .extra = 1500, .given = {}},
                   "Tina und Linda handeln: Tina gibt nichts, Linda gibt 1500 Taler",
                   "Tina and Linda trade: Tina gives nothing, Linda gives W$1500"},
        CZeilenRow{
            "CasinoLost",
            {.kind = EEreignis::Casino, .player = 1, .field = 13, .amount = 2000, .extra = -4000},
            "Frank setzt 2000 Taler in %F und verliert 4000 Taler",
            "Frank stakes W$2000 in %F and loses W$4000"},
        CZeilenRow{"DisasterWithStagesDestroyed",
                   {.kind = EEreignis::Disaster,
                    .player = 3,
                    .chain = 2,
                    .disaster = 1,
                    .from = 3,
                    .amount = 9000},
                   "%D trifft %C von Linda: Schaden 9000 Taler, 3 Ausbaustufen zerstört",
                   "%D strikes %C of Linda: damage W$9000, 3 stages destroyed"},
        CZeilenRow{"MailOnOneLine",
                   {.kind = EEreignis::MailCard, .player = 0, .text = "Eine\r\nRechnung:  W$8"},
                   "Post für Vezuv: Eine Rechnung: W$8",
                   "Mail for Vezuv: Eine Rechnung: W$8"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(EventFilterTest, PlayerKindAndTextTogether) {
    // The filter fields are player, group and search text; kNobody and EEreignisgruppe::Count
    // leave that part open, and a default filter shows everything.
    const CEreignis visit{.kind = EEreignis::Visit, .player = 0, .other = 1, .field = 1};
    const std::string line = "Vezuv zahlt Frank 400 Taler für den Besuch in Über-Apotheke";
    EXPECT_TRUE(CProtokollfilter{}.Shows(visit, line));
    // The visit matches player 1 through its other side as well as through the visiting player 0.
    EXPECT_TRUE((CProtokollfilter{1, EEreignisgruppe::Count, ""}.Shows(visit, line)))
        << "the owner paid";
    EXPECT_FALSE((CProtokollfilter{2, EEreignisgruppe::Count, ""}.Shows(visit, line)));
    EXPECT_TRUE((CProtokollfilter{kNobody, EEreignisgruppe::Visits, ""}.Shows(visit, line)));
    EXPECT_FALSE((CProtokollfilter{kNobody, EEreignisgruppe::Trades, ""}.Shows(visit, line)));
    // The search ignores case, even for the umlaut: "über-APO" and "ÜBER" both find the field name
    // in the line.
    EXPECT_TRUE((CProtokollfilter{kNobody, EEreignisgruppe::Count, "über-APO"}.Shows(visit, line)));
    EXPECT_TRUE((CProtokollfilter{kNobody, EEreignisgruppe::Count, "ÜBER"}.Shows(visit, line)));
    // A text that does not appear in the line hides the event even when no player or group is
    // chosen.
    EXPECT_FALSE((CProtokollfilter{kNobody, EEreignisgruppe::Count, "Linda"}.Shows(visit, line)));
}

TEST(EventFilterTest, EveryKindBelongsToANamedGroup) {
    const CKontorixDoc doc = Game(kGerman);
    // Each kind from 0 below kEventKinds must map to a group with a non-empty name, and the kind's
    // own name is shown on failure.
    for (int kind = 0; kind < kEventKinds; ++kind) {
        const EEreignisgruppe group = GroupOf(static_cast<EEreignis>(kind));
        EXPECT_FALSE(GroupName(doc, group).empty()) << EventKindName(static_cast<EEreignis>(kind));
    }
}

} // namespace
