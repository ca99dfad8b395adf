#include "files/Spielstand.h"

#include "core/Geld.h"
#include "core/KontorixDoc.h"
#include "core/Layout.h"
#include "core/texts/Dateien.h"
#include "core/texts/Spielzug.h"
#include "files/Dateiausgabe.h"
#include "files/Konfiguration.h"
#include "files/Textdatei.h"

#include <algorithm>
#include <climits>
#include <optional>

namespace {

constexpr int kStoredStages = 5; // the last stage's price and yield stay the catalogue's

// The lines of a file one after the other; past its end every line is empty.
class CLineReader {
public:
    explicit CLineReader(const std::vector<std::string>& lines) : m_lines(lines) {}
    std::string Text() { return m_next < m_lines.size() ? m_lines[m_next++] : std::string(); }
    int Number() { return ParseNumber(Text()); }
    bool Flag() { return Number() != 0; }
    void Skip(int count) {
        for (int i = 0; i < count; ++i)
            Text();
    }

private:
    const std::vector<std::string>& m_lines;
    size_t m_next = 0;
};

struct CSpielerStand {
    std::string name;
    bool takesPart = false;
    bool inGame = false;
    bool computer = false;
    int cash = 0;
    int deposit = 0;
    int wealth = 0;
    int position = kHome;
    int roundsToSitOut = 0;
    bool Active() const { return takesPart && inGame; }
};

struct CFeldStand {
    std::array<int, kStoredStages> prices{};
    std::array<int, kStoredStages> yields{};
    int owner = kNobody;
    int level = 0;
    std::array<bool, kDisasterCount> insured{};
};

struct CStand {
    std::array<CSpielerStand, kPlayerCount> players;
    std::array<CFeldStand, kFieldCount> fields;
    int current = 0;
    int pot = 0;
};

CSpielerStand ReadPlayer(CLineReader& in) {
    CSpielerStand p;
    p.name = PlayerName(in.Text());
    p.takesPart = in.Flag();
    p.inGame = in.Flag();
    p.cash = in.Number();
    p.deposit = in.Number();
    in.Skip(1); // the credit limit follows from the shops
    p.wealth = in.Number();
    in.Skip(2); // the piece's screen position follows from its field
    p.position = in.Number();
    p.computer = in.Flag();
    in.Skip(4); // panel and home belong to the layout in use
    p.roundsToSitOut = in.Number();
    return p;
}

CFeldStand ReadField(CLineReader& in) {
    CFeldStand f;
    for (auto& price : f.prices)
        price = in.Number();
    for (auto& yield : f.yields)
        yield = in.Number();
    f.owner = in.Number();
    f.level = in.Number();
    in.Skip(1); // the pieces here are counted from the pieces
    for (auto&& insured : f.insured)
        insured = in.Flag();
    return f;
}

CStand ReadStand(const std::vector<std::string>& lines) {
    CLineReader in(lines);
    CStand stand;
    for (auto& p : stand.players)
        p = ReadPlayer(in);
    for (auto& f : stand.fields)
        f = ReadField(in);
    stand.current = in.Number();
    stand.pot = in.Number();
    return stand;
}

// Line numbers of the file, counted from 1, for the reason of a refusal.
constexpr int kPlayerBlock = 16;
constexpr int kFieldBlock = 23;
constexpr int PlayerLine(int player, int line) {
    return kPlayerBlock * player + line;
}
constexpr int FieldLine(int field, int line) {
    return kPlayerCount * kPlayerBlock + kFieldBlock * field + line;
}
constexpr int kCurrentLine = kSavedGameLines - 1;

std::string Refusal(int line, const std::string& what, long long value, const std::string& limit) {
    return "line " + std::to_string(line) + ": " + what + " " + std::to_string(value) + " " + limit;
}

// Numbers that name no field, player or stage: the file is not a game.
std::optional<std::string> IndexOutOfRange(const CStand& stand) {
    for (int p = 0; p < kPlayerCount; ++p) {
        const int position = stand.players[p].position;
        if (position < kHome || position >= kFieldCount)
            return Refusal(PlayerLine(p, 10), "position", position, "outside -1..39");
    }
    for (int i = 0; i < kFieldCount; ++i) {
        const CFeldStand& f = stand.fields[i];
        if (f.owner < kNobody || f.owner >= kPlayerCount)
            return Refusal(FieldLine(i, 11), "owner", f.owner, "outside -1..3");
        if (f.level < 0 || f.level >= kLevelCount)
            return Refusal(FieldLine(i, 12), "stage", f.level, "outside 0..5");
    }
    if (!IsValidPlayer(stand.current))
        return Refusal(kCurrentLine, "current player", stand.current, "outside 0..3");
    for (const auto& p : stand.players)
        if (p.Active())
            return std::nullopt;
    return "nobody takes part and is still in the game";
}

// What the rules would have made of the stored values: players out of the game stand at home
// and own nothing, only shops have owners, only owned shops have stages.
void MendConsequences(CStand& stand, const CKontorixDoc& doc) {
    for (auto& p : stand.players) {
        if (!p.Active())
            p.position = kHome;
        if (p.roundsToSitOut < 0)
            p.roundsToSitOut = 0;
    }
    for (int i = 0; i < kFieldCount; ++i) {
        CFeldStand& f = stand.fields[i];
        if (f.owner != kNobody && (!doc.fields[i].IsBusiness() || !stand.players[f.owner].Active()))
            f.owner = kNobody;
        if (f.owner == kNobody)
            f.level = 0;
    }
    while (!stand.players[stand.current].Active())
        stand.current = (stand.current + 1) % kPlayerCount;
}

// Prices and yields the game adds up must fit its money amounts, and a deposit is never
// negative.
std::optional<std::string> MoneyDoesNotFit(const CStand& stand, const CKontorixDoc& doc) {
    std::array<long long, kPlayerCount> credit{};
    for (int i = 0; i < kFieldCount; ++i) {
        const CFeldStand& f = stand.fields[i];
        long long prices = doc.fields[i].prices[kStoredStages];
        long long yields = doc.fields[i].yields[kStoredStages];
        for (int k = 0; k < kStoredStages; ++k) {
            if (f.prices[k] < 0)
                return Refusal(FieldLine(i, 1 + k), "price", f.prices[k], "below 0");
            if (f.yields[k] < 0)
                return Refusal(FieldLine(i, 6 + k), "yield", f.yields[k], "below 0");
            prices += f.prices[k];
            yields += f.yields[k];
        }
        if (prices > INT_MAX)
            return Refusal(FieldLine(i, 1), "prices adding up to", prices,
                           "beyond the largest amount " + std::to_string(INT_MAX));
        if (yields > INT_MAX)
            return Refusal(FieldLine(i, 6), "yields adding up to", yields,
                           "beyond the largest amount " + std::to_string(INT_MAX));
        if (f.owner != kNobody)
            credit[f.owner] += f.prices[0];
    }
    // Whatever a player can raise or put aside must stay a money amount.
    for (int p = 0; p < kPlayerCount; ++p) {
        const CSpielerStand& player = stand.players[p];
        if (player.deposit < 0)
            return Refusal(PlayerLine(p, 5), "fixed deposit", player.deposit, "below 0");
        const long long sum = credit[p] + player.cash + player.deposit;
        if (sum > INT_MAX)
            return Refusal(PlayerLine(p, 4), "cash, credit limit and deposit adding up to", sum,
                           "beyond the largest amount " + std::to_string(INT_MAX));
    }
    return std::nullopt;
}

void ApplyPlayer(CSpieler& player, const CSpielerStand& p) {
    player.name = p.name;
    player.takesPart = p.takesPart;
    player.inGame = p.inGame;
    player.computer = p.computer;
    player.cash = p.cash;
    player.fixedDeposit = p.deposit;
    player.wealth = p.wealth;
    player.roundsToSitOut = p.roundsToSitOut;
    player.miesFace = p.roundsToSitOut > 0;
    player.position = p.position;
}

void ApplyField(CFeld& field, const CFeldStand& f) {
    std::copy(f.prices.begin(), f.prices.end(), field.prices.begin());
    std::copy(f.yields.begin(), f.yields.end(), field.yields.begin());
    field.owner = f.owner;
    field.level = f.level;
    field.insured = f.insured;
}

void Apply(CKontorixDoc& doc, const CStand& stand) {
    for (int p = 0; p < kPlayerCount; ++p)
        ApplyPlayer(doc.players[p], stand.players[p]);
    for (int i = 0; i < kFieldCount; ++i)
        ApplyField(doc.fields[i], stand.fields[i]);
    doc.current = stand.current;
    doc.ignorancePot = stand.pot;
}

std::string Flag(bool value) {
    return value ? "1" : "0";
}

// The credit limit and the screen positions follow from the board and the layout in use; the
// file keeps their lines.
void AddPlayerLines(std::vector<std::string>& out, const CKontorixDoc& doc, const CSpieler& p) {
    const CLayout& layout = Layout(doc.largeLayout);
    const CPoint piece = PieceCorner(p.index, p.position, doc.largeLayout);
    const CPoint home = layout.homes[p.index];
    out.push_back(OneLine(p.name));
    out.push_back(Flag(p.takesPart));
    out.push_back(Flag(p.inGame));
    for (int value :
         {p.cash, p.fixedDeposit, doc.CreditLimit(p.index), p.wealth, piece.x, piece.y, p.position})
        out.push_back(std::to_string(value));
    out.push_back(Flag(p.computer));
    for (int value : {layout.panelX, layout.panelRowY[p.index], home.x, home.y, p.roundsToSitOut})
        out.push_back(std::to_string(value));
}

void AddFieldLines(std::vector<std::string>& out, const CKontorixDoc& doc, const CFeld& f) {
    for (int k = 0; k < kStoredStages; ++k)
        out.push_back(std::to_string(f.prices[k]));
    for (int k = 0; k < kStoredStages; ++k)
        out.push_back(std::to_string(f.yields[k]));
    for (int value : {f.owner, f.level, doc.PiecesOn(f.index)})
        out.push_back(std::to_string(value));
    for (bool insured : f.insured)
        out.push_back(Flag(insured));
}

// A new game as the load command sets it up before it reads the file.
void ResetForLoad(CKontorixDoc& doc) {
    doc.ResetGameState();
    doc.ignorancePot = 0;
    ReadConfiguration(doc);
    doc.title = doc.LoadText(kOffsetNewGame);
}

} // namespace

std::vector<std::string> SavedGameLines(const CKontorixDoc& doc) {
    std::vector<std::string> out;
    out.reserve(kSavedGameLines);
    for (const auto& p : doc.players)
        AddPlayerLines(out, doc, p);
    for (const auto& f : doc.fields)
        AddFieldLines(out, doc, f);
    out.push_back(std::to_string(doc.current));
    out.push_back(std::to_string(doc.ignorancePot));
    return out;
}

CDateiErgebnis ApplySavedGame(CKontorixDoc& doc, const std::vector<std::string>& lines) {
    // The writer writes every line: a shorter file was cut off, and its missing lines would
    // read as a game nobody played (every missing owner player 1, every missing price 0).
    if (lines.size() < static_cast<size_t>(kSavedGameLines))
        return CDateiErgebnis::Failed(kLoadMessage, std::to_string(lines.size()) +
                                                        " lines, a saved game has " +
                                                        std::to_string(kSavedGameLines));
    CStand stand = ReadStand(lines);
    if (auto refused = IndexOutOfRange(stand))
        return CDateiErgebnis::Failed(kLoadMessage, std::move(*refused));
    MendConsequences(stand, doc);
    if (auto refused = MoneyDoesNotFit(stand, doc))
        return CDateiErgebnis::Failed(kLoadMessage, std::move(*refused));
    Apply(doc, stand);
    return CDateiErgebnis::Done();
}

CDateiErgebnis SaveGame(const CKontorixDoc& doc, const std::filesystem::path& path) {
    if (!WriteFileAtomically(path, JoinLines(SavedGameLines(doc))))
        return CDateiErgebnis::Failed(kSaveMessage);
    return CDateiErgebnis::Done();
}

CDateiErgebnis ReadSavedGame(const std::filesystem::path& path, std::vector<std::string>& lines) {
    auto file = ReadTextLines(path, kSavedGameBytes);
    if (!file)
        return CDateiErgebnis::Failed(kLoadMessage, file.error);
    if (!file.lastLineEnded && file.lines.size() <= static_cast<size_t>(kSavedGameLines))
        return CDateiErgebnis::Failed(kLoadMessage, "line " + std::to_string(file.lines.size()) +
                                                        " is cut off: it has no line end");
    lines = std::move(file.lines);
    return CDateiErgebnis::Done();
}

CDateiErgebnis LoadGame(CKontorixDoc& doc, const std::filesystem::path& path) {
    ResetForLoad(doc);
    std::vector<std::string> lines;
    if (CDateiErgebnis read = ReadSavedGame(path, lines); !read)
        return read;
    const CDateiErgebnis result = ApplySavedGame(doc, lines);
    if (result)
        doc.title = TitleFromPath(path);
    return result;
}

CDateiErgebnis LoadGame(CKontorixDoc& doc, const std::vector<std::string>& lines) {
    ResetForLoad(doc);
    return ApplySavedGame(doc, lines);
}

// Folders such as ".local" or "Alt.1" and a leading "./" say nothing about the game, so only
// the file name counts. Backslashes separate folders too: a Windows path typed or stored in a
// file still gives its name.
std::string TitleFromPath(const std::filesystem::path& path) {
    const std::string text = path.string();
    const auto separator = text.find_last_of("/\\");
    const std::string name = separator == std::string::npos ? text : text.substr(separator + 1);
    const auto dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : name.substr(0, dot);
}
