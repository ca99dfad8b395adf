/*
 * Maps the game's settings to a line-ordered configuration file through one table of handlers,
 * each writing one value and reading it back. ConfigurationLines and ApplyConfiguration walk that
 * table in step after the comment line, and readers check ranges, falling back to a fresh game's
 * values. ReadConfiguration and OpenDocument load the file into a document, WriteConfiguration
 * saves it, and ChangeLanguage rewrites it with the players' cash and in-game flags taken from the
 * file rather than the running game.
 */
#include "files/Konfiguration.h"

#include "core/KontorixDoc.h"
#include "core/texts/Dateien.h"
#include "core/texts/Spielzug.h"
#include "files/Dateiausgabe.h"
#include "files/Textdatei.h"

#include <algorithm>
#include <cstdint>
#include <functional>

namespace {

// Written as the file's first line; reading skips that line without checking it.
constexpr const char* kComment = "Kontorix für Windows 95/NT Initialisierungsdatei";
// A file whose first line is just this is replaced by a freshly written one instead of being read.
constexpr const char* kRenewMarker = "Init";
// Lowest wealth cap the file may set.
constexpr int kMinWealthCap = 50000;
constexpr int kMaxFontWeight = 1000;

// One line of the file: how it is written from the game and read back into it.
struct CConfigLine {
    std::function<std::string(const CKontorixDoc&)> write;
    std::function<void(CKontorixDoc&, const std::string&)> read;
};

// The values a fresh game starts with; a value out of range falls back to these.
const CKontorixDoc& Defaults() {
    static const CKontorixDoc defaults(CDokumentStart{{}, {}, kEnglish, true, 1});
    return defaults;
}

std::string Flag(bool value) {
    return value ? "1" : "0";
}
bool ReadFlag(const std::string& line) {
    return ParseNumber(line) != 0;
}

// Both bounds inclusive: InRange(0, 0, 21, 5) is 0, InRange(22, 0, 21, 5) is 5.
int InRange(int value, int low, int high, int fallback) {
    return value >= low && value <= high ? value : fallback;
}

// The system's colour value: red in the low byte, then green, then blue.
std::string ColourText(const CFarbe& c) {
    // Red 1, green 2, blue 3 give 1 + 2·256 + 3·65536 = 197121.
    return std::to_string(static_cast<std::uint32_t>(c.r) | static_cast<std::uint32_t>(c.g) << 8 |
                          static_cast<std::uint32_t>(c.b) << 16);
}
CFarbe ReadColour(const std::string& line) {
    // The number is taken as 32 unsigned bits and only its low three bytes are read, so 197121
    // gives red 1, green 2, blue 3 again.
    const auto value = static_cast<std::uint32_t>(ParseNumber(line));
    return {static_cast<int>(value & 0xFF), static_cast<int>(value >> 8 & 0xFF),
            static_cast<int>(value >> 16 & 0xFF)};
}

int Short(const std::string& line) {
    // The value cut to 16 signed bits: 70000 becomes 4464, 40000 becomes -25536.
    return static_cast<std::int16_t>(ParseNumber(line));
}

CConfigLine FlagLine(bool CKontorixDoc::*member) {
    return {[member](const CKontorixDoc& d) { return Flag(d.*member); },
            [member](CKontorixDoc& d, const std::string& l) { d.*member = ReadFlag(l); }};
}

CConfigLine NumberLine(int CKontorixDoc::*member, int low, int high) {
    return {[member](const CKontorixDoc& d) { return std::to_string(d.*member); },
            [=](CKontorixDoc& d, const std::string& l) {
                // A number outside [low, high] takes that field's value in a fresh game.
                d.*member = InRange(ParseNumber(l), low, high, Defaults().*member);
            }};
}

CConfigLine TextLine(std::string CKontorixDoc::*member) {
    // Written through OneLine so a line break cannot shift later lines; read back as it is,
    // without a check.
    return {[member](const CKontorixDoc& d) { return OneLine(d.*member); },
            [member](CKontorixDoc& d, const std::string& l) { d.*member = l; }};
}

CConfigLine ColourLine(CFarbe CKontorixDoc::*member) {
    return {[member](const CKontorixDoc& d) { return ColourText(d.*member); },
            [member](CKontorixDoc& d, const std::string& l) { d.*member = ReadColour(l); }};
}

CConfigLine MessageLine(EMeldung which) {
    const auto k = static_cast<size_t>(which);
    return {[k](const CKontorixDoc& d) { return Flag(d.messages[k]); },
            [k](CKontorixDoc& d, const std::string& l) { d.messages[k] = ReadFlag(l); }};
}

void AddPlayerLines(std::vector<CConfigLine>& lines, int p) {
    // The lambdas hold only the seat number and look the player up in whichever document they are
    // given, so the one table serves every document.
    auto player = [p](CKontorixDoc& d) -> CSpieler& { return d.players[p]; };
    auto cplayer = [p](const CKontorixDoc& d) -> const CSpieler& { return d.players[p]; };
    lines.push_back(
        {[=](const CKontorixDoc& d) { return OneLine(cplayer(d).name); },
         [=](CKontorixDoc& d, const std::string& l) { player(d).name = PlayerName(l); }});
    lines.push_back(
        {[=](const CKontorixDoc& d) { return Flag(cplayer(d).inGame); },
         [=](CKontorixDoc& d, const std::string& l) { player(d).inGame = ReadFlag(l); }});
    lines.push_back(
        {[=](const CKontorixDoc& d) { return Flag(cplayer(d).takesPart); },
         [=](CKontorixDoc& d, const std::string& l) { player(d).takesPart = ReadFlag(l); }});
    lines.push_back(
        {[=](const CKontorixDoc& d) { return Flag(cplayer(d).computer); },
         [=](CKontorixDoc& d, const std::string& l) { player(d).computer = ReadFlag(l); }});
    // The cash of the moment is the next game's starting cash and wealth.
    lines.push_back({[=](const CKontorixDoc& d) { return std::to_string(cplayer(d).cash); },
                     [=](CKontorixDoc& d, const std::string& l) {
                         player(d).cash = player(d).wealth = ParseNumber(l);
                     }});
    lines.push_back({[=](const CKontorixDoc& d) { return OneLine(cplayer(d).questionFile); },
                     [=](CKontorixDoc& d, const std::string& l) { player(d).questionFile = l; }});
}

void AddFieldSoundLine(std::vector<CConfigLine>& lines, int f) {
    lines.push_back({[f](const CKontorixDoc& d) { return OneLine(d.fieldSounds[f]); },
                     [f](CKontorixDoc& d, const std::string& l) { d.fieldSounds[f] = l; }});
}

void AddFontLines(std::vector<CConfigLine>& lines) {
    lines.push_back({[](const CKontorixDoc& d) { return OneLine(d.messageFont.face); },
                     [](CKontorixDoc& d, const std::string& l) { d.messageFont.face = l; }});
    lines.push_back({[](const CKontorixDoc& d) { return std::to_string(d.messageFont.size); },
                     [](CKontorixDoc& d, const std::string& l) {
                         // A size that is zero or negative after the 16-bit cut takes a fresh
                         // game's size.
                         const int size = Short(l);
                         d.messageFont.size = size > 0 ? size : Defaults().messageFont.size;
                     }});
    lines.push_back({[](const CKontorixDoc& d) { return std::to_string(d.messageFont.weight); },
                     [](CKontorixDoc& d, const std::string& l) {
                         d.messageFont.weight = InRange(ParseNumber(l), 0, kMaxFontWeight,
                                                        Defaults().messageFont.weight);
                     }});
    // Italic is kept as the file's 16-bit number, without a range check.
    lines.push_back(
        {[](const CKontorixDoc& d) { return std::to_string(d.messageFont.italic); },
         [](CKontorixDoc& d, const std::string& l) { d.messageFont.italic = Short(l); }});
}

void AddCardValueLines(std::vector<CConfigLine>& lines) {
    // Eight card values, each 0 to 21; one out of range falls back to its own default.
    for (size_t k = 0; k < 8; ++k)
        lines.push_back({[k](const CKontorixDoc& d) { return std::to_string(d.cardValues[k]); },
                         [k](CKontorixDoc& d, const std::string& l) {
                             d.cardValues[k] =
                                 InRange(ParseNumber(l), 0, 21, Defaults().cardValues[k]);
                         }});
}

CConfigLine WealthCapLine() {
    // Only player 0's cap is written; reading gives every player the same cap, and a value outside
    // kMinWealthCap..kMaxWealthCap becomes the highest cap, not the default.
    return {[](const CKontorixDoc& d) { return std::to_string(d.players[0].wealthCap); },
            [](CKontorixDoc& d, const std::string& l) {
                const int cap = InRange(ParseNumber(l), kMinWealthCap, CSpieler::kMaxWealthCap,
                                        CSpieler::kMaxWealthCap);
                for (auto& p : d.players)
                    p.wealthCap = cap;
            }};
}

CConfigLine LanguageLine() {
    return {[](const CKontorixDoc& d) { return std::to_string(d.languageBase); },
            [](CKontorixDoc& d, const std::string& l) {
                const int base = ParseNumber(l);
                // Any other number leaves the language as it was.
                if (base == kGerman || base == kEnglish)
                    d.languageBase = base;
            }};
}

CConfigLine DiceBankLine() {
    return {[](const CKontorixDoc& d) { return std::to_string(d.diceBankSetting); },
            [](CKontorixDoc& d, const std::string& l) {
                // Only 3 or 4; anything else takes the default.
                d.diceBankSetting = InRange(ParseNumber(l), 3, 4, Defaults().diceBankSetting);
            }};
}

// Lines 2..108 in file order.
std::vector<CConfigLine> BuildLines() {
    using D = CKontorixDoc;
    // The order of these calls is the file's line order: inserting or moving one shifts every
    // following line of files already written.
    std::vector<CConfigLine> lines;
    for (int p = 0; p < kPlayerCount; ++p)
        AddPlayerLines(lines, p);
    for (int f = 0; f < kFieldCount; ++f)
        AddFieldSoundLine(lines, f);
    lines.push_back(ColourLine(&D::boardColour));
    lines.push_back(MessageLine(EMeldung::ComputerVisitsShop));
    lines.push_back(NumberLine(&D::shopsSoldBeforeBuilding, 0, 30));
    AddFontLines(lines);
    lines.push_back(FlagLine(&D::computerNegotiatesEagerly));
    lines.push_back(NumberLine(&D::knowledgeBonus, 0, 50000));
    lines.push_back(MessageLine(EMeldung::StartBonus));
    lines.push_back(MessageLine(EMeldung::ComputerDeposit));
    lines.push_back(ColourLine(&D::cardGameColour));
    lines.push_back(ColourLine(&D::diceGameColour));
    lines.push_back(FlagLine(&D::soundPlayFully));
    lines.push_back(FlagLine(&D::soundOnlyWhenBuying));
    lines.push_back(FlagLine(&D::backgroundMusic));
    lines.push_back(TextLine(&D::musicFile));
    lines.push_back(FlagLine(&D::soundOn));
    lines.push_back(NumberLine(&D::insuranceFactor, 1, 20));
    lines.push_back(MessageLine(EMeldung::ComputerInsurance));
    lines.push_back(FlagLine(&D::depositsOn));
    lines.push_back(FlagLine(&D::insuranceOn));
    lines.push_back(FlagLine(&D::disastersOn));
    lines.push_back(FlagLine(&D::incomeOnVacation));
    lines.push_back(NumberLine(&D::warningsPrice, 1, 100000));
    lines.push_back(MessageLine(EMeldung::ComputerBuysWarnings));
    lines.push_back(FlagLine(&D::computersBuyFromPlayers));
    lines.push_back(NumberLine(&D::boardPattern, 1, 5));
    lines.push_back(FlagLine(&D::negotiationOnVacation));
    lines.push_back(NumberLine(&D::largestDisasterAmount, 7500, 999999));
    lines.push_back(NumberLine(&D::defaultStake, 0, 999999));
    lines.push_back(FlagLine(&D::stakeLimitedToCash));
    AddCardValueLines(lines);
    lines.push_back(WealthCapLine());
    lines.push_back(LanguageLine());
    lines.push_back(DiceBankLine());
    return lines;
}

const std::vector<CConfigLine>& Lines() {
    static const std::vector<CConfigLine> lines = BuildLines();
    return lines;
}

// Player 1 is always a person, and players 1 and 2 always play: the turn after a new game
// belongs to player 1.
void KeepFixedPlayers(CKontorixDoc& doc) {
    for (int p = 0; p < 2; ++p)
        doc.players[p].takesPart = doc.players[p].inGame = true;
    doc.players[0].computer = false;
}

std::string QuestionFileFor(int languageBase) {
    return languageBase == kGerman ? "Fragen.kxf" : "Questions.kxf";
}

} // namespace

std::vector<std::string> ConfigurationLines(const CKontorixDoc& doc) {
    std::vector<std::string> out{kComment};
    for (const auto& line : Lines())
        out.push_back(line.write(doc));
    return out;
}

void ApplyConfiguration(CKontorixDoc& doc, const std::vector<std::string>& lines) {
    static const std::string missing;
    for (size_t i = 0; i < Lines().size(); ++i)
        Lines()[i].read(doc, i + 1 < lines.size() ? lines[i + 1] : missing);
    // Applied last, so no file can make player 1 a computer or take players 1 or 2 out of the
    // game.
    KeepFixedPlayers(doc);
}

CKonfigErgebnis OpenDocument(CKontorixDoc& doc) {
    // A new document first, so the file's values are read over a new game's state.
    doc.OnNewDocument();
    const CKonfigErgebnis configuration = ReadConfiguration(doc);
    // The configuration may have changed the language.
    doc.title = doc.LoadText(kOffsetNewGame);
    return configuration;
}

CKonfigErgebnis ReadConfiguration(CKontorixDoc& doc) {
    // Without a configuration folder nothing is read and the built-in values stand.
    if (doc.configDir.empty())
        return {EKonfiguration::Builtin, {}};
    const auto file = ReadTextLines(doc.ConfigPath(doc.configFile), kConfigurationBytes);
    // A missing or unreadable file means a first start; the document is left as it was and the
    // reason is passed on.
    if (!file)
        return {EKonfiguration::FirstStart, CDateiErgebnis::Failed(kFirstStartMessage, file.error)};
    // The document's current values are written over the marked file; nothing of it is applied.
    if (!file.lines.empty() && file.lines.front() == kRenewMarker)
        return {EKonfiguration::Renewed, WriteConfiguration(doc)};
    ApplyConfiguration(doc, file.lines);
    return {EKonfiguration::Read, {}};
}

CDateiErgebnis WriteConfiguration(const CKontorixDoc& doc) {
    if (doc.configDir.empty())
        return CDateiErgebnis::Failed(kConfigWriteMessage);
    std::error_code ec;
    std::filesystem::create_directories(doc.configDir, ec);
    if (!WriteFileAtomically(doc.ConfigPath(doc.configFile), JoinLines(ConfigurationLines(doc))))
        return CDateiErgebnis::Failed(kConfigWriteMessage);
    return CDateiErgebnis::Done();
}

CDateiErgebnis CreateFirstConfiguration(CKontorixDoc& doc, int languageBase, int people) {
    // The first seat always stays a person's; the people's seats keep the defaults.
    for (int i = std::max(people, 1); i < kPlayerCount; ++i) {
        CSpieler& seat = doc.players[static_cast<size_t>(i)];
        seat.computer = true;
        seat.strength = EStaerke::Normal;
        seat.takesPart = true;
    }
    return ChangeLanguage(doc, languageBase);
}

// The language may change in the middle of a game: the cash and the in-game flags of that
// moment must not become the next game's start, so the players keep those of the file.
CDateiErgebnis ChangeLanguage(CKontorixDoc& doc, int languageBase) {
    doc.SetLanguage(languageBase);
    // doc.languageBase is read rather than the argument, so the question files follow the
    // document's language after SetLanguage.
    for (auto& p : doc.players)
        p.questionFile = QuestionFileFor(doc.languageBase);
    // written carries the new language and question files; only cash and in-game flags are
    // replaced below, and doc keeps its running values.
    CKontorixDoc written = doc;
    // Without a configuration folder the lines are empty, so nothing is taken from a file and
    // WriteConfiguration then fails for lack of a folder.
    const auto file = doc.configDir.empty()
                          ? CGeleseneZeilen{{}, true, "no configuration folder"}
                          : ReadTextLines(doc.ConfigPath(doc.configFile), kConfigurationBytes);
    // A file that is unreadable, empty or marked for renewal gives no stored values; the running
    // ones are then written.
    if (file && !file.lines.empty() && file.lines.front() != kRenewMarker) {
        CKontorixDoc stored = doc;
        // The file is applied to a copy so that only the two fields below are taken from it.
        ApplyConfiguration(stored, file.lines);
        for (size_t i = 0; i < doc.players.size(); ++i) {
            written.players[i].cash = stored.players[i].cash;
            written.players[i].inGame = stored.players[i].inGame;
        }
    }
    return WriteConfiguration(written);
}
