/*
 * Writes and reads the game log as one flat JSON object per line. ValuesOf gives each event kind a
 * list of keys and member pointers. WriteEventLine walks that list to emit the values, and
 * ReadEventLine walks the same list to demand them back. Reading parses a line with CJsonLeser
 * into a key map, converts each value by the member's type, then checks the whole event with
 * Plausible before handing it out. A head line marked with autosave 1 carries a title and a saved
 * game's name.
 */
#include "files/Protokolldatei.h"

#include <charconv>
#include <cstdio>
#include <limits>
#include <map>
#include <variant>
#include <vector>

namespace {

// A value of an event and the key it has in the file. The writer and the reader share these
// tables, so a key the writer gives is a key the reader knows.
struct CWert {
    const char* key;
    // The event member that holds the value; which alternative it is decides how the value is
    // written and read.
    std::variant<int CEreignis::*, bool CEreignis::*, std::vector<int> CEreignis::*,
                 std::string CEreignis::*>
        member;
    // When set, an empty text is not written, and the reader accepts the key's absence and leaves
    // the member as a new event holds it.
    bool leftOutWhenEmpty = false;
};

using CWerte = std::vector<CWert>;

// Kinds without an entry, such as NewGame, get the empty list and so carry only the common keys.
const CWerte& ValuesOf(EEreignis kind) {
    using E = CEreignis;
    static const std::map<EEreignis, CWerte> kValues = {
        {EEreignis::Roll, {{"die1", &E::die1}, {"die2", &E::die2}, {"doubles", &E::flag}}},
        {EEreignis::Move, {{"from", &E::from}, {"to", &E::to}}},
        {EEreignis::StartBonus,
         {{"bonus", &E::amount}, {"interest", &E::extra}, {"landed", &E::flag}}},
        {EEreignis::Purchase, {{"field", &E::field}, {"price", &E::amount}}},
        {EEreignis::Visit,
         {{"owner", &E::other},
          {"field", &E::field},
          {"fee", &E::amount},
          {"paid", &E::extra},
          {"partial", &E::flag}}},
        {EEreignis::MailCard, {{"money", &E::amount}, {"target", &E::to}, {"text", &E::text}}},
        {EEreignis::Question,
         {{"field", &E::field},
          {"right", &E::flag},
          {"amount", &E::amount},
          {"statement", &E::text, true}}},
        {EEreignis::Casino, {{"field", &E::field}, {"stake", &E::amount}, {"result", &E::extra}}},
        {EEreignis::PotCracked, {{"pot", &E::amount}}},
        {EEreignis::Trade,
         {{"partner", &E::other},
          {"given", &E::given},
          {"taken", &E::taken},
          {"cash_paid", &E::amount},
          {"cash_received", &E::extra}}},
        {EEreignis::Deposit, {{"amount", &E::amount}}},
        {EEreignis::Withdrawal, {{"amount", &E::amount}, {"fee", &E::extra}}},
        {EEreignis::InsuranceTaken,
         {{"chain", &E::chain}, {"disaster", &E::disaster}, {"premium", &E::amount}}},
        {EEreignis::InsuranceEnded,
         {{"chain", &E::chain}, {"disaster", &E::disaster}, {"refund", &E::amount}}},
        {EEreignis::InsuranceClaim,
         {{"chain", &E::chain}, {"disaster", &E::disaster}, {"covered", &E::amount}}},
        {EEreignis::Warnings, {{"price", &E::amount}}},
        {EEreignis::Disaster,
         {{"chain", &E::chain},
          {"disaster", &E::disaster},
          {"damage", &E::amount},
          {"insured", &E::flag},
          {"rounds", &E::rounds},
          {"stages_destroyed", &E::from}}},
        {EEreignis::SitOut, {{"rounds", &E::rounds}, {"penalty", &E::flag}}},
        {EEreignis::Expansion,
         {{"field", &E::field}, {"from", &E::from}, {"to", &E::to}, {"cost", &E::amount}}},
        {EEreignis::StageSold,
         {{"field", &E::field}, {"from", &E::from}, {"to", &E::to}, {"price", &E::amount}}},
        {EEreignis::ShopSold, {{"field", &E::field}, {"price", &E::amount}}},
        {EEreignis::Bankruptcy, {{"cash_cleared", &E::amount}}},
    };
    // Static, so the reference returned for an unknown kind stays valid.
    static const CWerte kNone;
    const auto it = kValues.find(kind);
    return it == kValues.end() ? kNone : it->second;
}

// When a kind has its own "field" key, the generic field is not written again; a second "field"
// key would make the reader refuse the line as a duplicate.
bool WritesField(const CWerte& values) {
    for (const CWert& v : values)
        if (std::string_view(v.key) == "field")
            return true;
    return false;
}

std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (ch == '"' || ch == '\\') {
            out += '\\';
            out += ch;
        } else if (c < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else {
            out += ch;
        }
    }
    return out + "\"";
}

// Writes one object: the constructor opens the brace and the destructor closes it and ends the
// line, so the line is complete when the instance goes out of scope. Copying is deleted so a brace
// is never closed twice.
class CJsonLine {
public:
    explicit CJsonLine(std::ostream& out) : m_out(out) { m_out << '{'; }
    ~CJsonLine() { m_out << "}\n"; }
    CJsonLine(const CJsonLine&) = delete;
    CJsonLine& operator=(const CJsonLine&) = delete;

    CJsonLine& Key(const char* key) {
        // Only the first key goes without a leading comma.
        m_out << (m_first ? "" : ", ") << '"' << key << "\": ";
        m_first = false;
        return *this;
    }
    CJsonLine& Number(const char* key, long long value) {
        Key(key);
        m_out << value;
        return *this;
    }
    CJsonLine& Flag(const char* key, bool value) {
        Key(key);
        m_out << (value ? "true" : "false");
        return *this;
    }
    CJsonLine& Text(const char* key, const std::string& value) {
        Key(key);
        m_out << Quoted(value);
        return *this;
    }
    // Entries are taken as int, which fits both the arrays of player changes and the shop lists.
    template <typename List> CJsonLine& Numbers(const char* key, const List& values) {
        Key(key);
        m_out << '[';
        bool first = true;
        for (const int v : values) {
            m_out << (first ? "" : ", ") << v;
            first = false;
        }
        m_out << ']';
        return *this;
    }

private:
    std::ostream& m_out;
    bool m_first = true;
};

// Cash and wealth are written only when some player's change is nonzero; a line without them reads
// back as all zero.
bool AnyChange(const std::array<int, kPlayerCount>& changes) {
    for (const int c : changes)
        if (c != 0)
            return true;
    return false;
}

// A value as a line of the file holds it: a number, a flag, a text or a list of numbers.
struct CJsonWert {
    // kind says which of the members below holds the value.
    enum class EArt { Number, Flag, Text, Numbers } kind = EArt::Number;
    long long number = 0;
    bool flag = false;
    std::string text;
    std::vector<long long> numbers;
};

// The flat objects WriteEventLine writes, and nothing else: no nesting, no fractions.
class CJsonLeser {
public:
    // Holds only a view, so the text must outlive the reader.
    explicit CJsonLeser(std::string_view line) : m_s(line) {}

    // On failure why holds the reason and values may keep the keys read so far. A key given twice
    // fails the line.
    bool Object(std::map<std::string, CJsonWert>& values, std::string& why) {
        Blanks();
        if (!Take('{'))
            return Fail(why, "no object");
        Blanks();
        // An empty object "{}" is accepted.
        if (Take('}'))
            return End(why);
        do {
            Blanks();
            std::string key;
            if (!String(key))
                return Fail(why, "a key is no text");
            Blanks();
            if (!Take(':'))
                return Fail(why, "no ':' after \"" + key + "\"");
            Blanks();
            CJsonWert value;
            if (!Value(value))
                return Fail(why, "the value of \"" + key + "\" cannot be read");
            if (!values.emplace(key, std::move(value)).second)
                return Fail(why, "\"" + key + "\" twice");
            Blanks();
        } while (Take(','));
        if (!Take('}'))
            return Fail(why, "the object is not closed");
        return End(why);
    }

private:
    bool End(std::string& why) {
        Blanks();
        // Only blanks may follow the closing brace.
        return m_pos == m_s.size() || Fail(why, "text after the object");
    }
    // Always returns false, so callers can return its result directly.
    static bool Fail(std::string& why, std::string reason) {
        why = std::move(reason);
        return false;
    }
    void Blanks() {
        while (m_pos < m_s.size() && (m_s[m_pos] == ' ' || m_s[m_pos] == '\t' ||
                                      m_s[m_pos] == '\r' || m_s[m_pos] == '\n'))
            ++m_pos;
    }
    bool Take(char c) {
        if (m_pos < m_s.size() && m_s[m_pos] == c) {
            ++m_pos;
            return true;
        }
        return false;
    }
    // substr stops at the text's end, so a shorter rest simply does not match.
    bool Word(std::string_view word) {
        if (m_s.substr(m_pos, word.size()) != word)
            return false;
        m_pos += word.size();
        return true;
    }
    // from_chars takes a leading '-' but no '+', and it fails on a number beyond long long. In
    // "1.5" it reads 1 and leaves the '.', which then fails the object.
    bool Number(long long& value) {
        const char* begin = m_s.data() + m_pos;
        const char* end = m_s.data() + m_s.size();
        const auto [next, ec] = std::from_chars(begin, end, value);
        if (ec != std::errc() || next == begin)
            return false;
        m_pos += static_cast<size_t>(next - begin);
        return true;
    }
    static int HexDigit(char c) {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    }
    // The writer escapes quotes, backslashes and control characters; everything else is the
    // text's own UTF-8.
    bool String(std::string& out) {
        if (!Take('"'))
            return false;
        while (m_pos < m_s.size()) {
            const char c = m_s[m_pos++];
            if (c == '"')
                return true;
            if (static_cast<unsigned char>(c) < 0x20)
                return false;
            if (c != '\\') {
                out += c;
                continue;
            }
            if (m_pos >= m_s.size())
                return false;
            const char e = m_s[m_pos++];
            if (e == '"' || e == '\\' || e == '/') {
                out += e;
            } else if (e == 'u') {
                int code = 0;
                for (int i = 0; i < 4; ++i) {
                    const int d = m_pos < m_s.size() ? HexDigit(m_s[m_pos++]) : -1;
                    if (d < 0)
                        return false;
                    code = code * 16 + d;
                }
                if (code >= 0x20)
                    return false;
                out += static_cast<char>(code);
            } else {
                return false;
            }
        }
        // The text ended before the closing quote.
        return false;
    }
    // The first character picks the sort: a quote means text, then true or false, then '[' for a
    // list, and anything else must be a number.
    bool Value(CJsonWert& value) {
        if (m_pos >= m_s.size())
            return false;
        if (m_s[m_pos] == '"') {
            value.kind = CJsonWert::EArt::Text;
            return String(value.text);
        }
        for (const bool flag : {true, false}) {
            if (Word(flag ? "true" : "false")) {
                value.kind = CJsonWert::EArt::Flag;
                value.flag = flag;
                return true;
            }
        }
        if (Take('[')) {
            value.kind = CJsonWert::EArt::Numbers;
            Blanks();
            if (Take(']'))
                return true;
            do {
                Blanks();
                long long n = 0;
                // A list is refused once it would grow past kFieldCount entries, which caps what
                // one line can make the reader hold.
                if (!Number(n) || value.numbers.size() >= kFieldCount)
                    return false;
                value.numbers.push_back(n);
                Blanks();
            } while (Take(','));
            // A trailing comma such as "[1,]" fails, because Number then meets ']'.
            return Take(']');
        }
        value.kind = CJsonWert::EArt::Number;
        return Number(value.number);
    }

    std::string_view m_s;
    size_t m_pos = 0;
};

// Texts longer than 4096 bytes are refused in events and in the log head.
constexpr size_t kLongestText = 4096;

bool Within(long long value, long long low, long long high) {
    return value >= low && value <= high;
}

// The values the game can show: an event that names a player, field, chain or disaster the
// game has not got would be read off the end of its tables.
bool Plausible(const CEreignis& e, std::string& why) {
    // Sets why to "no such ..." naming the first value out of range.
    const auto fail = [&](const char* what) {
        why = std::string("no such ") + what;
        return false;
    };
    // Both players may be kNobody; only NewGame may keep kNobody as its own player, as the next
    // check requires.
    if (!Within(e.player, kNobody, kPlayerCount - 1) || !Within(e.other, kNobody, kPlayerCount - 1))
        return fail("player");
    if (e.kind != EEreignis::NewGame && !IsValidPlayer(e.player))
        return fail("player");
    // A field of -1 means none, and from or to may be kHome.
    if (!Within(e.field, -1, kFieldCount - 1) || !Within(e.from, kHome, kFieldCount - 1) ||
        !Within(e.to, kHome, kFieldCount - 1))
        return fail("field");
    // The bounds include kChainCount itself.
    if (!Within(e.chain, kNoChain, kChainCount))
        return fail("chain");
    if (!Within(e.disaster, -1, kDisasterCount - 1))
        return fail("disaster");
    if (!Within(e.die1, 0, 6) || !Within(e.die2, 0, 6))
        return fail("die");
    if (e.rounds < 0)
        return fail("number of rounds");
    // Every shop given or taken in a trade must be a real field.
    for (const auto* shops : {&e.given, &e.taken})
        for (const int shop : *shops)
            if (!IsValidField(shop))
                return fail("shop");
    if (e.text.size() > kLongestText)
        return fail("text that long");
    return true;
}

// Only a number that fits int: 3000000000 or a text "5" fails.
bool ToInt(const CJsonWert& value, int& out) {
    if (value.kind != CJsonWert::EArt::Number ||
        !Within(value.number, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()))
        return false;
    out = static_cast<int>(value.number);
    return true;
}

// The list must have exactly one entry per player.
bool Changes(const CJsonWert& value, std::array<int, kPlayerCount>& out) {
    if (value.kind != CJsonWert::EArt::Numbers || value.numbers.size() != kPlayerCount)
        return false;
    for (int i = 0; i < kPlayerCount; ++i) {
        if (!Within(value.numbers[i], std::numeric_limits<int>::min(),
                    std::numeric_limits<int>::max()))
            return false;
        out[i] = static_cast<int>(value.numbers[i]);
    }
    return true;
}

// Takes one value into its member; false when the file's value is of another sort.
bool Take(const CWert& wanted, const CJsonWert& value, CEreignis& e) {
    using EArt = CJsonWert::EArt;
    // An int member is filled through ToInt, so a value beyond int fails the line.
    if (const auto* number = std::get_if<int CEreignis::*>(&wanted.member))
        return ToInt(value, e.**number);
    // The flag is stored even when the value is of another sort, but the false result then makes
    // the reader drop the whole event.
    if (const auto* flag = std::get_if<bool CEreignis::*>(&wanted.member)) {
        e.** flag = value.flag;
        return value.kind == EArt::Flag;
    }
    // Entries are appended to the member, which in the reader belongs to a fresh event.
    if (const auto* list = std::get_if<std::vector<int> CEreignis::*>(&wanted.member)) {
        if (value.kind != EArt::Numbers)
            return false;
        for (const long long n : value.numbers) {
            if (!Within(n, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()))
                return false;
            (e.**list).push_back(static_cast<int>(n));
        }
        return true;
    }
    // The first three alternatives were tried, so the member is a text.
    const auto* text = std::get_if<std::string CEreignis::*>(&wanted.member);
    e.** text = value.text;
    return value.kind == EArt::Text;
}

} // namespace

// Writes, in order: game, turn, kind, player (except for NewGame), the kind's own values, then the
// extra field, cash and wealth.
void WriteEventLine(std::ostream& out, long long game, const CEreignis& e) {
    CJsonLine line(out);
    line.Number("game", game).Number("turn", e.turn).Text("kind", EventKindName(e.kind));
    if (e.kind != EEreignis::NewGame)
        line.Number("player", e.player);
    const CWerte& values = ValuesOf(e.kind);
    for (const CWert& v : values) {
        if (const auto* number = std::get_if<int CEreignis::*>(&v.member))
            line.Number(v.key, e.**number);
        else if (const auto* flag = std::get_if<bool CEreignis::*>(&v.member))
            line.Flag(v.key, e.**flag);
        else if (const auto* list = std::get_if<std::vector<int> CEreignis::*>(&v.member))
            line.Numbers(v.key, e.**list);
        else if (const auto* text = std::get_if<std::string CEreignis::*>(&v.member);
                 !(e.**text).empty() || !v.leftOutWhenEmpty)
            line.Text(v.key, e.**text);
    }
    // The field a line of the log pane shows on the board, where the kind has none of its own.
    if (e.field >= 0 && !WritesField(values))
        line.Number("field", e.field);
    if (AnyChange(e.cash))
        line.Numbers("cash", e.cash);
    if (AnyChange(e.wealth))
        line.Numbers("wealth", e.wealth);
}

// game and event change only on success; on failure why names the reason. Keys the kind does not
// use are ignored.
bool ReadEventLine(std::string_view line, long long& game, CEreignis& event, std::string& why) {
    std::map<std::string, CJsonWert> values;
    if (!CJsonLeser(line).Object(values, why))
        return false;
    const auto find = [&](const char* key) -> const CJsonWert* {
        const auto it = values.find(key);
        return it == values.end() ? nullptr : &it->second;
    };
    const CJsonWert* gameValue = find("game");
    const CJsonWert* kindValue = find("kind");
    if (!gameValue || gameValue->kind != CJsonWert::EArt::Number || gameValue->number < 0) {
        why = "no game number";
        return false;
    }
    if (!kindValue || kindValue->kind != CJsonWert::EArt::Text) {
        why = "no kind";
        return false;
    }
    CEreignis e;
    int kind = 0;
    // Each kind's name is compared in turn, so the text must match EventKindName exactly, as the
    // writer gives it.
    while (kind < kEventKinds && kindValue->text != EventKindName(static_cast<EEreignis>(kind)))
        ++kind;
    if (kind == kEventKinds) {
        why = "unknown kind \"" + kindValue->text + "\"";
        return false;
    }
    e.kind = static_cast<EEreignis>(kind);
    const auto need = [&](const char* key, auto&& into) {
        const CJsonWert* v = find(key);
        if (!v || !into(*v)) {
            why = std::string("no readable \"") + key + "\"";
            return false;
        }
        return true;
    };
    // The turn must be a whole number of at least 0.
    if (!need("turn", [&](const CJsonWert& v) { return ToInt(v, e.turn) && e.turn >= 0; }))
        return false;
    if (e.kind != EEreignis::NewGame &&
        !need("player", [&](const CJsonWert& v) { return ToInt(v, e.player); }))
        return false;
    const CWerte& kindValues = ValuesOf(e.kind);
    for (const CWert& wanted : kindValues) {
        // An optional text that was left out keeps its default; every other key of the kind must
        // be present and of the right sort.
        if (wanted.leftOutWhenEmpty && !find(wanted.key))
            continue;
        if (!need(wanted.key, [&](const CJsonWert& v) { return Take(wanted, v, e); }))
            return false;
    }
    // The generic field is optional, but when present it must be an int.
    if (!WritesField(kindValues) && find("field") &&
        !need("field", [&](const CJsonWert& v) { return ToInt(v, e.field); }))
        return false;
    // Cash and wealth are optional; when present, each needs exactly one number per player.
    for (const auto& [key, changes] : {std::pair{"cash", &e.cash}, std::pair{"wealth", &e.wealth}})
        if (find(key) && !need(key, [&](const CJsonWert& v) { return Changes(v, *changes); }))
            return false;
    // The range checks run after every value is in, so no half-read event is handed out.
    if (!Plausible(e, why))
        return false;
    game = gameValue->number;
    event = std::move(e);
    return true;
}

// The autosave mark of 1 is what ReadLogHead requires, which tells a head line apart.
void WriteLogHead(std::ostream& out, const CProtokollkopf& head) {
    CJsonLine(out)
        .Number("autosave", 1)
        .Text("title", head.title)
        .Text("saved_game", head.savedGame);
}

// head changes only on success. The mark must be the number 1, and both texts must be present, be
// text and be at most kLongestText long.
bool ReadLogHead(std::string_view line, CProtokollkopf& head) {
    std::map<std::string, CJsonWert> values;
    std::string why;
    if (!CJsonLeser(line).Object(values, why))
        return false;
    const auto text = [&](const char* key) -> const std::string* {
        const auto it = values.find(key);
        return it != values.end() && it->second.kind == CJsonWert::EArt::Text &&
                       it->second.text.size() <= kLongestText
                   ? &it->second.text
                   : nullptr;
    };
    const auto mark = values.find("autosave");
    const std::string* title = text("title");
    const std::string* savedGame = text("saved_game");
    if (mark == values.end() || mark->second.kind != CJsonWert::EArt::Number ||
        mark->second.number != 1 || !title || !savedGame)
        return false;
    head = {*title, *savedGame};
    return true;
}
