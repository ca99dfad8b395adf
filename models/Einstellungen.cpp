/*
 * Moves the settings sheet's values between the game document and its pages. Each page struct is
 * filled from the document by From and written back by Store. Number fields are parsed and
 * range-checked by ReadFields before anything is written, so a refused field leaves the document
 * untouched. Tables of member pointers map the pages' switch and number slots onto document
 * fields, so the order of each table must match the page's arrays.
 */
#include "models/Einstellungen.h"

#include "files/Konfiguration.h"
#include "models/Zahleingabe.h"

namespace {

// The page's message switches in the order they are listed on it.
constexpr std::array<EMeldung, 5> kMessageOrder{
    EMeldung::ComputerVisitsShop, EMeldung::StartBonus, EMeldung::ComputerDeposit,
    EMeldung::ComputerInsurance, EMeldung::ComputerBuysWarnings};

// The order matches CEinstellSeite::switches index by index.
constexpr std::array<bool CKontorixDoc::*, 4> kSwitches{
    &CKontorixDoc::computerNegotiatesEagerly, &CKontorixDoc::computersBuyFromPlayers,
    &CKontorixDoc::incomeOnVacation, &CKontorixDoc::negotiationOnVacation};

// The order matches the plain array in CRegelSeite::Store. WealthCap is absent because it is
// stored on each player instead.
constexpr std::array<int CKontorixDoc::*, 7> kRuleNumbers{
    &CKontorixDoc::knowledgeBonus,         &CKontorixDoc::depositInterest,
    &CKontorixDoc::insuranceFactor,        &CKontorixDoc::warningsPrice,
    &CKontorixDoc::largestDisasterAmount,  &CKontorixDoc::roundsAfterTripleDoubles,
    &CKontorixDoc::shopsSoldBeforeBuilding};

constexpr int kMinWealthCap = 50000;
// The two values the dice bank setting is written as. From treats every value other than
// kDiceBankThreeTimes as rolling twice.
constexpr int kDiceBankTwice = 3;
constexpr int kDiceBankThreeTimes = 4;

} // namespace

int PageHelpContext(ESeite page) {
    // The table is indexed by the enum value in tab order, so it needs exactly one entry per
    // ESeite.
    static constexpr std::array<int, kSettingsPages> contexts{105, 116, 112, 106, 122};
    return contexts[static_cast<size_t>(page)];
}

std::optional<CSeitenfehler> ReadFields(std::span<const std::string> texts,
                                        std::span<const CBereich> ranges, int languageBase,
                                        std::span<int> values) {
    // The length of texts drives the loop, so ranges and values must be at least as long. Values
    // before a refused field are already written, but the Store callers then return without using
    // them.
    for (size_t i = 0; i < texts.size(); ++i) {
        const CZahleingabe entry =
            ReadNumberEntry(texts[i], ranges[i].min, ranges[i].max, languageBase);
        // The refusal carries the index of the failing field, counted from 0.
        if (!entry.value)
            return CSeitenfehler{static_cast<int>(i), entry.message};
        values[i] = *entry.value;
    }
    return std::nullopt;
}

CEinstellSeite CEinstellSeite::From(const CKontorixDoc& doc) {
    CEinstellSeite page;
    for (size_t i = 0; i < kSwitches.size(); ++i)
        page.switches[i] = doc.*kSwitches[i];
    for (size_t i = 0; i < kMessageOrder.size(); ++i)
        page.messages[i] = doc.Message(kMessageOrder[i]);
    return page;
}

void CEinstellSeite::Store(CKontorixDoc& doc) const {
    for (size_t i = 0; i < kSwitches.size(); ++i)
        doc.*kSwitches[i] = switches[i];
    for (size_t i = 0; i < kMessageOrder.size(); ++i)
        doc.messages[static_cast<size_t>(kMessageOrder[i])] = messages[i];
}

void SetMessageFont(CKontorixDoc& doc, const std::string& face, int pointSizeTenths, int weight,
                    bool italic) {
    doc.messageFont.face = face;
    doc.messageFont.size = pointSizeTenths;
    doc.messageFont.weight = weight;
    doc.messageFont.italic = italic ? 1 : 0;
}

// There is one range per EFeld, in enum order. For example, the WealthCap row runs from
// kMinWealthCap to CSpieler::kMaxWealthCap.
const std::array<CBereich, CRegelSeite::kFields> CRegelSeite::kRanges{{
    {0, 50000},
    {0, 20},
    {1, 20},
    {1, 100000},
    {7500, 999999},
    {kMinWealthCap, CSpieler::kMaxWealthCap},
    {1, 9},
    {0, 30},
}};

CRegelSeite CRegelSeite::From(const CKontorixDoc& doc) {
    CRegelSeite page;
    page.numbers = {
        std::to_string(doc.knowledgeBonus),           std::to_string(doc.depositInterest),
        std::to_string(doc.insuranceFactor),          std::to_string(doc.warningsPrice),
        std::to_string(doc.largestDisasterAmount),    std::to_string(doc.players[0].wealthCap),
        std::to_string(doc.roundsAfterTripleDoubles), std::to_string(doc.shopsSoldBeforeBuilding)};
    page.depositsOn = doc.depositsOn;
    page.insuranceOn = doc.insuranceOn;
    page.disastersOn = doc.disastersOn;
    return page;
}

std::optional<CSeitenfehler> CRegelSeite::Store(CKontorixDoc& doc) const {
    std::array<int, kFields> values{};
    if (auto refusal = ReadFields(numbers, kRanges, doc.languageBase, values))
        return refusal;
    // WealthCap is dropped and the other seven keep their EFeld order, matching kRuleNumbers.
    const std::array<int, 7> plain{values[KnowledgeBonus],     values[DepositInterest],
                                   values[InsuranceFactor],    values[WarningsPrice],
                                   values[LargestDisaster],    values[TripleDoublesRounds],
                                   values[ShopsBeforeBuilding]};
    for (size_t i = 0; i < kRuleNumbers.size(); ++i)
        doc.*kRuleNumbers[i] = plain[i];
    for (auto& p : doc.players)
        p.wealthCap = values[WealthCap];
    doc.depositsOn = depositsOn;
    doc.insuranceOn = insuranceOn;
    doc.disastersOn = disastersOn;
    return std::nullopt;
}

// Eight card values, each from 0 to 21, followed by the default stake from 0 to 999999.
const std::array<CBereich, CKasinoSeite::kCards + 1> CKasinoSeite::kRanges{{
    {0, 21},
    {0, 21},
    {0, 21},
    {0, 21},
    {0, 21},
    {0, 21},
    {0, 21},
    {0, 21},
    {0, 999999},
}};

CKasinoSeite CKasinoSeite::From(const CKontorixDoc& doc) {
    CKasinoSeite page;
    for (int i = 0; i < kCards; ++i)
        page.numbers[i] = std::to_string(doc.cardValues[i]);
    page.numbers[kStakeField] = std::to_string(doc.defaultStake);
    page.stakeLimitedToCash = doc.stakeLimitedToCash;
    // Any stored value other than 4 reads as rolling twice. Store then writes kDiceBankTwice, so
    // an unexpected value becomes 3 once the page is stored.
    page.bankRollsTwice = doc.diceBankSetting != kDiceBankThreeTimes;
    return page;
}

std::optional<CSeitenfehler> CKasinoSeite::Store(CKontorixDoc& doc) const {
    std::array<int, kCards + 1> values{};
    if (auto refusal = ReadFields(numbers, kRanges, doc.languageBase, values))
        return refusal;
    for (int i = 0; i < kCards; ++i)
        doc.cardValues[i] = values[i];
    doc.defaultStake = values[kStakeField];
    doc.stakeLimitedToCash = stakeLimitedToCash;
    doc.diceBankSetting = bankRollsTwice ? kDiceBankTwice : kDiceBankThreeTimes;
    return std::nullopt;
}

bool CKasinoSeite::CurrencyShown(const CKontorixDoc& doc) {
    // Only kGerman shows the currency.
    return doc.languageBase == kGerman;
}

CFarbe& ColourOf(CKontorixDoc& doc, EFarbe which) {
    switch (which) {
    case EFarbe::CardGame:
        return doc.cardGameColour;
    case EFarbe::DiceGame:
        return doc.diceGameColour;
    // Board, and any value outside the enum, fall through to the board colour.
    case EFarbe::Board:
        break;
    }
    return doc.boardColour;
}

bool ChooseColour(CKontorixDoc& doc, EFarbe which, const CFarbe& colour) {
    // The colour is assigned before writing, so it stays in the document even when
    // WriteConfiguration fails.
    ColourOf(doc, which) = colour;
    return static_cast<bool>(WriteConfiguration(doc));
}

void StoreBoardPattern(CKontorixDoc& doc, int pattern) {
    // Values outside 1..kBoardPatterns, 0 among them, are ignored.
    if (pattern >= 1 && pattern <= kBoardPatterns)
        doc.boardPattern = pattern;
}

CSoundSeite::CSoundSeite(const CKontorixDoc& doc)
    : soundOn(doc.soundOn), soundOnlyWhenBuying(doc.soundOnlyWhenBuying),
      soundPlayFully(doc.soundPlayFully), backgroundMusic(doc.backgroundMusic),
      musicFile(doc.musicFile) {}

std::string CSoundSeite::SelectField(CKontorixDoc& doc, const std::string& editedFile, int field) {
    // The edited text is cut to kMaxFileNameLength and stored for the shown field before
    // switching. An invalid field keeps the shown field, and that field's stored file is returned.
    doc.fieldSounds[m_field] = editedFile.substr(0, kMaxFileNameLength);
    if (IsValidField(field))
        m_field = field;
    return doc.fieldSounds[m_field];
}

void CSoundSeite::Store(CKontorixDoc& doc, const std::string& editedFile) const {
    doc.fieldSounds[m_field] = editedFile.substr(0, kMaxFileNameLength);
    doc.soundOn = soundOn;
    doc.soundOnlyWhenBuying = soundOnlyWhenBuying;
    doc.soundPlayFully = soundPlayFully;
    doc.backgroundMusic = backgroundMusic;
    // The music file is cut to the same length limit.
    doc.musicFile = musicFile.substr(0, kMaxFileNameLength);
}
