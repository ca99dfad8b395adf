/*
 * Checks the settings pages: the rules page, the casino page, the page of messages and switches,
 * and the sound page. It also checks the choice of board pattern and colours. The pages are filled
 * from the game and written back with Store. Store gives nothing when every entry is accepted, and
 * otherwise a refusal naming the field, with a message in the game's language. A refused page
 * leaves the game as it was. A chosen colour goes to the configuration file at once, where a new
 * document reads it back.
 */
#include "models/Einstellungen.h"

#include "Skript.h"
#include "files/Konfiguration.h"

#include <filesystem>
#include <functional>
#include <random>

namespace {

using Regel = CRegelSeite;

class EinstellungenTest : public CSpielTest {};

// Every rule value the page edits, its bounds as the game has always had them, and where it
// lands in the game.
struct CRuleField {
    // stored reads the value back from where Store puts it; for the wealth cap that is the last
    // player's, since every player receives the same cap.
    Regel::EFeld field;
    int min;
    int max;
    std::function<int(const CKontorixDoc&)> stored;
};

// The function-local static builds the table once, on first use.
const std::vector<CRuleField>& RuleFields() {
    static const std::vector<CRuleField> fields{
        {Regel::KnowledgeBonus, 0, 50000, [](const auto& d) { return d.knowledgeBonus; }},
        {Regel::DepositInterest, 0, 20, [](const auto& d) { return d.depositInterest; }},
        {Regel::InsuranceFactor, 1, 20, [](const auto& d) { return d.insuranceFactor; }},
        {Regel::WarningsPrice, 1, 100000, [](const auto& d) { return d.warningsPrice; }},
        {Regel::LargestDisaster, 7500, 999999,
         [](const auto& d) { return d.largestDisasterAmount; }},
        {Regel::WealthCap, 50000, 2147483647, [](const auto& d) { return d.players[3].wealthCap; }},
        {Regel::TripleDoublesRounds, 1, 9,
         [](const auto& d) { return d.roundsAfterTripleDoubles; }},
        {Regel::ShopsBeforeBuilding, 0, 30,
         [](const auto& d) { return d.shopsSoldBeforeBuilding; }},
    };
    return fields;
}

TEST_F(EinstellungenTest, EveryRuleValueTakesBothBoundsAndRefusesJustOutside) {
    for (const auto& f : RuleFields()) {
        SCOPED_TRACE(f.field);
        // Both bounds must be accepted: Store gives nothing, and the value lands in the game.
        for (const long long bound :
             {static_cast<long long>(f.min), static_cast<long long>(f.max)}) {
            // Each trial starts from a page made from the game as it is now, so only the one field
            // differs.
            Regel page = Regel::From(doc);
            page.numbers[f.field] = std::to_string(bound);
            ASSERT_FALSE(page.Store(doc));
            EXPECT_EQ(f.stored(doc), bound);
        }
        // The values one beyond each bound are worked out in long long, so 2147483647 + 1 does not
        // overflow; both are refused with a message that names the bounds.
        for (const long long outside : {f.min - 1LL, f.max + 1LL}) {
            Regel page = Regel::From(doc);
            page.numbers[f.field] = std::to_string(outside);
            const auto refusal = page.Store(doc);
            ASSERT_TRUE(refusal);
            EXPECT_EQ(refusal->field, f.field);
            EXPECT_EQ(refusal->message, "Geben Sie bitte eine ganze Zahl zwischen " +
                                            std::to_string(f.min) + " und " +
                                            std::to_string(f.max) + " ein.");
        }
    }
}

TEST_F(EinstellungenTest, ARefusedFieldKeepsEveryOtherValueOfThePageOutOfTheGame) {
    Regel page = Regel::From(doc);
    page.numbers[Regel::KnowledgeBonus] = "4000";
    page.numbers[Regel::WealthCap] = "60000";
    page.disastersOn = !doc.disastersOn;
    // 10 is one above the bound of 9, so the whole page is refused.
    page.numbers[Regel::TripleDoublesRounds] = "10";
    const CKontorixDoc before = doc;

    const auto refusal = page.Store(doc);

    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->field, Regel::TripleDoublesRounds);
    EXPECT_EQ(doc.knowledgeBonus, before.knowledgeBonus);
    EXPECT_EQ(doc.players[0].wealthCap, before.players[0].wealthCap);
    // The valid entries made before the refused one do not reach the game either.
    EXPECT_EQ(doc.disastersOn, before.disastersOn);
}

TEST_F(EinstellungenTest, TheWealthCapAndTheFunctionsGoToTheGame) {
    Regel page = Regel::From(doc);
    // Spaces around the number are accepted, and the page shows it again as plain "50000".
    page.numbers[Regel::WealthCap] = " 50000 ";
    page.depositsOn = false;
    page.insuranceOn = false;
    page.disastersOn = true;
    ASSERT_FALSE(page.Store(doc));
    for (const auto& p : doc.players)
        EXPECT_EQ(p.wealthCap, 50000);
    EXPECT_FALSE(doc.depositsOn);
    EXPECT_FALSE(doc.insuranceOn);
    EXPECT_TRUE(doc.disastersOn);
    EXPECT_EQ(Regel::From(doc).numbers[Regel::WealthCap], "50000");
}

// A bad stake entry, with the refusal it must get in German and in English.
struct CBadEntry {
    const char* text;
    const char* german;
    const char* english;
};

class BadEntryTest : public EinstellungenTest, public ::testing::WithParamInterface<CBadEntry> {};

TEST_P(BadEntryTest, IsRefusedInTheLanguageOfTheGame) {
    for (const int language : {kGerman, kEnglish}) {
        doc.languageBase = language;
        CKasinoSeite page = CKasinoSeite::From(doc);
        page.numbers[CKasinoSeite::kStakeField] = GetParam().text;
        const auto refusal = page.Store(doc);
        ASSERT_TRUE(refusal);
        EXPECT_EQ(refusal->field, CKasinoSeite::kStakeField);
        EXPECT_EQ(refusal->message, language == kGerman ? GetParam().german : GetParam().english);
        EXPECT_EQ(doc.defaultStake, 2000);
    }
}

constexpr const char* kRangeDe = "Geben Sie bitte eine ganze Zahl zwischen 0 und 999999 ein.";
constexpr const char* kRangeEn = "Please enter a whole number between 0 and 999999.";
constexpr const char* kNumberDe = "Geben Sie bitte eine ganze Zahl ein.";
constexpr const char* kNumberEn = "Please enter a whole number.";

// Text that is no whole number gets the plain message, including inner spaces, a decimal point and
// a double minus. A whole number outside 0 to 999999 gets the range message, even one of twenty
// digits, too long for a 64-bit integer.
INSTANTIATE_TEST_SUITE_P(Entries, BadEntryTest,
                         ::testing::Values(CBadEntry{"", kNumberDe, kNumberEn},
                                           CBadEntry{"abc", kNumberDe, kNumberEn},
                                           CBadEntry{"12 34", kNumberDe, kNumberEn},
                                           CBadEntry{"1.5", kNumberDe, kNumberEn},
                                           CBadEntry{"--3", kNumberDe, kNumberEn},
                                           CBadEntry{"-1", kRangeDe, kRangeEn},
                                           CBadEntry{"1000000", kRangeDe, kRangeEn},
                                           CBadEntry{"99999999999999999999", kRangeDe, kRangeEn}));

TEST_F(EinstellungenTest, TheCasinoPageSetsTheBanksRollsAndTheCards) {
    // Dice bank setting 3 shows the box checked and 4 shows it unchecked; storing the box writes 3
    // or 4 back.
    for (const auto& [setting, checked] : {std::pair{3, true}, {4, false}}) {
        doc.diceBankSetting = setting;
        EXPECT_EQ(CKasinoSeite::From(doc).bankRollsTwice, checked);
    }
    CKasinoSeite page = CKasinoSeite::From(doc);
    page.bankRollsTwice = true;
    page.numbers[0] = "21";
    // A card value of 0 is accepted.
    page.numbers[7] = "0";
    page.numbers[CKasinoSeite::kStakeField] = "750";
    page.stakeLimitedToCash = false;
    ASSERT_FALSE(page.Store(doc));
    EXPECT_EQ(doc.diceBankSetting, 3);
    EXPECT_EQ(doc.cardValues[0], 21);
    EXPECT_EQ(doc.cardValues[7], 0);
    EXPECT_EQ(doc.defaultStake, 750);
    EXPECT_FALSE(doc.stakeLimitedToCash);
    page.bankRollsTwice = false;
    ASSERT_FALSE(page.Store(doc));
    EXPECT_EQ(doc.diceBankSetting, 4);
}

TEST_F(EinstellungenTest, TheCurrencyWordBesideTheStakeOnlyInGerman) {
    EXPECT_TRUE(CKasinoSeite::CurrencyShown(doc));
    doc.languageBase = kEnglish;
    EXPECT_FALSE(CKasinoSeite::CurrencyShown(doc));
}

// The page lists the message switches in its own order, not the game's.
TEST_F(EinstellungenTest, EachMessageSwitchOfThePageReachesItsOwnMessage) {
    // Page position i stands for pageOrder[i], and switching it off must reach that message and no
    // other.
    const std::array<EMeldung, 5> pageOrder{EMeldung::ComputerVisitsShop, EMeldung::StartBonus,
                                            EMeldung::ComputerDeposit, EMeldung::ComputerInsurance,
                                            EMeldung::ComputerBuysWarnings};
    for (size_t i = 0; i < pageOrder.size(); ++i) {
        // Every message is switched on before each trial, so a false can only come from the one
        // page switch.
        doc.messages.fill(true);
        CEinstellSeite page = CEinstellSeite::From(doc);
        page.messages[i] = false;
        page.Store(doc);
        for (const EMeldung m : pageOrder)
            EXPECT_EQ(doc.Message(m), m != pageOrder[i]) << i;
    }
    doc.computerNegotiatesEagerly = true;
    doc.negotiationOnVacation = false;
    CEinstellSeite page = CEinstellSeite::From(doc);
    // The first switch reaches computerNegotiatesEagerly and the last reaches
    // negotiationOnVacation, each set against what the game held before.
    page.switches = {false, true, true, true};
    page.Store(doc);
    EXPECT_FALSE(doc.computerNegotiatesEagerly);
    EXPECT_TRUE(doc.computersBuyFromPlayers);
    EXPECT_TRUE(doc.incomeOnVacation);
    EXPECT_TRUE(doc.negotiationOnVacation);
}

TEST_F(EinstellungenTest, APatternIsOnlyTakenWhenOneIsChosen) {
    // Choice 0 stands for none and keeps pattern 2, choice 6 is ignored as well, and choice 5 is
    // taken.
    doc.boardPattern = 2;
    StoreBoardPattern(doc, 0);
    EXPECT_EQ(doc.boardPattern, 2);
    StoreBoardPattern(doc, 5);
    EXPECT_EQ(doc.boardPattern, 5);
    StoreBoardPattern(doc, 6);
    EXPECT_EQ(doc.boardPattern, 5);
}

// SelectField writes the edited text to the field shown until now, moves to the given field and
// returns that field's sound.
TEST_F(EinstellungenTest, TheEditedSoundGoesToTheFieldShownBeforeTheChange) {
    CSoundSeite page(doc);
    EXPECT_EQ(page.Field(), 0);
    const std::string start = doc.fieldSounds[0];
    // Moving from field 0 to field 5 with field 0's sound unedited leaves field 0 as it was.
    EXPECT_EQ(page.SelectField(doc, start, 5), doc.fieldSounds[5]);
    // Kasse.wav goes to field 5, the field shown before the change, not to field 6.
    EXPECT_EQ(page.SelectField(doc, "/home/a/Kasse.wav", 6), doc.fieldSounds[6]);
    EXPECT_EQ(doc.fieldSounds[5], "/home/a/Kasse.wav");
    EXPECT_EQ(doc.fieldSounds[0], start);
    EXPECT_EQ(ConfigurationLines(doc)[30], "/home/a/Kasse.wav"); // line 31 of the file

    page.soundOn = false;
    page.backgroundMusic = false;
    page.musicFile = "Anders.mid";
    // Store writes the given sound to the field now shown, 6, together with the page's switches
    // and music file.
    page.Store(doc, "Glocke.wav");
    EXPECT_EQ(doc.fieldSounds[6], "Glocke.wav");
    EXPECT_FALSE(doc.soundOn);
    EXPECT_FALSE(doc.backgroundMusic);
    EXPECT_EQ(doc.musicFile, "Anders.mid");
}

TEST_F(EinstellungenTest, AChosenColourIsWrittenAtOnce) {
    // A folder of its own makes the colours go to a configuration file that no other test reads.
    const auto folder = std::filesystem::temp_directory_path() /
                        ("kontorix-colour-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(folder);
    doc.configDir = folder;
    ASSERT_TRUE(ChooseColour(doc, EFarbe::DiceGame, {10, 20, 30}));
    ASSERT_TRUE(ChooseColour(doc, EFarbe::Board, {1, 2, 3}));

    // A new document is made on the same folder and opened, so the colours it holds come from the
    // file, not from memory.
    CKontorixDoc reread(CDokumentStart{folder, {}, kGerman, true, 1});
    ASSERT_EQ(OpenDocument(reread).outcome, EKonfiguration::Read);
    EXPECT_EQ(reread.diceGameColour, (CFarbe{10, 20, 30}));
    EXPECT_EQ(reread.boardColour, (CFarbe{1, 2, 3}));
    // A colour that was not chosen keeps its value through writing and reading.
    EXPECT_EQ(reread.cardGameColour, doc.cardGameColour);
    std::filesystem::remove_all(folder);
}

} // namespace
