/*
 * Describes a game's whole state as named values, each already rendered as JSON text, and prints
 * that description in two ways. Describe walks the document and the engine into a CZustand, which
 * holds top-level values plus named parts, each part a list of CWerte objects. StateLines flattens
 * this into one "path value" string per value, and DumpState writes the same tree as indented
 * JSON. FirstDifference compares two such line lists. Both outputs come from the same Describe, so
 * their names and their order always agree.
 */
#include "tools/state/Zustand.h"

#include "core/KontorixDoc.h"
#include "engine/Spielleitung.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <utility>

namespace {

std::string Quote(const std::string& text) {
    std::string out = "\"";
    for (unsigned char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (c < 0x20) {
                char buffer[8];
                // The six characters plus the terminator fit in the 8-byte buffer.
                std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
                out += buffer;
            } else {
                out += static_cast<char>(c);
            }
        }
    }
    return out + "\"";
}

// The values of one object in their order, each as JSON.
class CWerte {
public:
    CWerte& Number(const char* name, long long value) { return Add(name, std::to_string(value)); }
    CWerte& Text(const char* name, const std::string& text) { return Add(name, Quote(text)); }
    // Each element is cast to long long, so bools and enums print as numbers. The first element
    // follows only "[" (size 1), so {3, 7} gives "[3, 7]" and an empty range gives "[]".
    template <typename Range> CWerte& Numbers(const char* name, const Range& values) {
        std::string out = "[";
        for (const auto& v : values)
            out += (out.size() > 1 ? ", " : "") + std::to_string(static_cast<long long>(v));
        return Add(name, out + "]");
    }
    template <typename Range> CWerte& Texts(const char* name, const Range& texts) {
        std::string out = "[";
        for (const auto& text : texts)
            out += (out.size() > 1 ? ", " : "") + Quote(text);
        return Add(name, out + "]");
    }
    // A colour becomes a three-number array in the order red, green, blue.
    CWerte& Colour(const char* name, const CFarbe& c) {
        return Numbers(name, std::array<int, 3>{c.r, c.g, c.b});
    }

    const std::vector<std::pair<std::string, std::string>>& All() const { return m_values; }

private:
    // Values are appended in call order and their names are never checked. The order of the
    // chained calls is therefore the order of the lines and of the JSON keys, and a repeated name
    // would appear twice.
    CWerte& Add(const char* name, std::string json) {
        m_values.emplace_back(name, std::move(json));
        return *this;
    }
    std::vector<std::pair<std::string, std::string>> m_values;
};

// A named group: one object ("rules") or a list of them ("players").
struct CTeil {
    std::string name;
    // A list part gets an index in each line's prefix and is written as a JSON array. A part that
    // is not a list holds one item, because DumpState writes only items.front().
    bool list = false;
    std::vector<CWerte> items;
};

struct CZustand {
    CWerte top;
    std::vector<CTeil> parts;
};

CWerte Player(const CKontorixDoc& doc, const CSpieler& p) {
    // Collects the indices of the fields where tradeAttempts is nonzero; attempts on fields 3 and
    // 7 give [3, 7].
    std::vector<int> tried;
    for (int f = 0; f < kFieldCount; ++f)
        if (p.tradeAttempts[f])
            tried.push_back(f);
    CWerte v;
    // The credit value is computed by the document from the player's index rather than stored on
    // the player, and Field gets piecesHere the same way.
    v.Text("name", p.name)
        .Number("takesPart", p.takesPart)
        .Number("inGame", p.inGame)
        .Number("computer", p.computer)
        .Number("strength", static_cast<int>(p.strength))
        .Number("cash", p.cash)
        .Number("deposit", p.fixedDeposit)
        .Number("credit", doc.CreditLimit(p.index))
        .Number("wealth", p.wealth)
        .Number("wealthCap", p.wealthCap)
        .Number("position", p.position)
        .Number("sitOut", p.roundsToSitOut)
        .Number("doubles", p.doublesInARow)
        .Number("insurancePause", p.insurancePause)
        .Number("miesFace", p.miesFace)
        .Numbers("tradesTried", tried)
        .Text("picture", p.pictureFile)
        .Text("miesPicture", p.miesPictureFile)
        .Text("questionFile", p.questionFile);
    return v;
}

CWerte Field(const CKontorixDoc& doc, const CFeld& f) {
    CWerte v;
    v.Number("owner", f.owner)
        .Number("level", f.level)
        .Numbers("prices", f.prices)
        .Numbers("yields", f.yields)
        .Numbers("insured", f.insured)
        .Number("piecesHere", doc.PiecesOn(f.index))
        .Number("marked", f.marked);
    return v;
}

CWerte Disaster(const CKatastrophe& d) {
    CWerte v;
    v.Number("kind", d.kind)
        .Number("countdown", d.countdown)
        .Number("chain", d.chain)
        .Number("amount", d.amount)
        .Number("sitOut", d.roundsToSitOut)
        .Number("destroysExpansion", d.destroysExpansion);
    return v;
}

CWerte Rules(const CKontorixDoc& doc) {
    CWerte v;
    v.Number("roundsAfterTripleDoubles", doc.roundsAfterTripleDoubles)
        .Number("shopsSoldBeforeBuilding", doc.shopsSoldBeforeBuilding)
        .Number("boardPattern", doc.boardPattern)
        .Number("diceBankLimit", doc.diceBankSetting)
        .Number("knowledgeBonus", doc.knowledgeBonus)
        .Number("warningsPrice", doc.warningsPrice)
        .Number("largestDisasterAmount", doc.largestDisasterAmount)
        .Number("defaultStake", doc.defaultStake)
        .Number("depositInterest", doc.depositInterest)
        .Number("insuranceFactor", doc.insuranceFactor)
        .Number("messageComputerVisitsShop", doc.Message(EMeldung::ComputerVisitsShop))
        .Number("messageStartBonus", doc.Message(EMeldung::StartBonus))
        .Number("messageComputerBuysWarnings", doc.Message(EMeldung::ComputerBuysWarnings))
        .Number("messageComputerDeposit", doc.Message(EMeldung::ComputerDeposit))
        .Number("messageComputerInsurance", doc.Message(EMeldung::ComputerInsurance))
        .Number("computerNegotiatesEagerly", doc.computerNegotiatesEagerly)
        .Number("soundPlayFully", doc.soundPlayFully)
        .Number("soundOnlyWhenBuying", doc.soundOnlyWhenBuying)
        .Number("backgroundMusic", doc.backgroundMusic)
        .Number("soundOn", doc.soundOn)
        .Number("fixedDepositsOn", doc.depositsOn)
        .Number("insuranceOn", doc.insuranceOn)
        .Number("disastersOn", doc.disastersOn)
        .Number("incomeOnVacation", doc.incomeOnVacation)
        .Number("negotiationOnVacation", doc.negotiationOnVacation)
        .Number("computersBuyFromPlayers", doc.computersBuyFromPlayers)
        .Number("stakeLimitedToCash", doc.stakeLimitedToCash)
        .Numbers("cardValues", doc.cardValues)
        .Colour("boardColour", doc.boardColour)
        .Colour("cardGameColour", doc.cardGameColour)
        .Colour("diceGameColour", doc.diceGameColour);
    return v;
}

// What the settings and the configuration change besides the rules; the folders are left out,
// as every game has its own.
CWerte Settings(const CKontorixDoc& doc) {
    CWerte v;
    v.Number("largeLayout", doc.largeLayout)
        .Text("fontFace", doc.messageFont.face)
        .Number("fontSize", doc.messageFont.size)
        .Number("fontWeight", doc.messageFont.weight)
        .Number("fontItalic", doc.messageFont.italic)
        .Text("germanMailFile", doc.germanMailFile)
        .Text("englishMailFile", doc.englishMailFile)
        .Text("musicFile", doc.musicFile)
        .Texts("soundFiles", doc.soundFiles)
        .Texts("fieldSounds", doc.fieldSounds);
    return v;
}

// Reads the engine's status flags, dice and game totals, plus the recorder's count of avoidable
// bankruptcies; lastEnd is cast to int so the enum prints as a number.
CWerte Engine(const CSpielleitung& engine) {
    const CSpielstatus& s = engine.status;
    const CSpielstatistik& t = engine.stats;
    CWerte v;
    v.Number("newGame", s.newGame)
        .Number("setupMode", s.setupMode)
        .Number("gameStarted", s.gameStarted)
        .Number("pieceMoving", s.pieceMoving)
        .Number("rollsAgain", s.rollsAgain)
        .Number("dieA", s.dieA)
        .Number("dieB", s.dieB)
        .Number("unsavedGame", engine.UnsavedGame())
        .Number("lastEnd", static_cast<int>(engine.lastEnd))
        .Number("lastWinner", engine.lastWinner)
        .Number("gamesEnded", t.gamesEnded)
        .Number("shopsBought", t.shopsBought)
        .Number("stagesBuilt", t.stagesBuilt)
        .Number("tradesMade", t.tradesMade)
        .Number("bankruptcies", t.bankruptcies)
        .Numbers("bankruptciesOf", t.bankruptciesOf)
        .Number("avoidableBankruptcies", engine.recorder.avoidableBankruptcies);
    return v;
}

// Describes one computer player's reason: whose reason it is and the reason's fields, with money
// written as an array.
CWerte Reason(const CBegruendet& r) {
    CWerte v;
    v.Number("player", r.player)
        .Number("offset", r.reason.offset)
        .Numbers("money", r.reason.money)
        .Number("field", r.reason.field)
        .Number("chain", r.reason.chain)
        .Number("share", r.reason.share)
        .Number("otherShare", r.reason.otherShare);
    return v;
}

CZustand Describe(const CKontorixDoc& doc, const CSpielleitung& engine) {
    CZustand state;
    CZufall random = doc.random; // the next draw, without drawing it
    // The top values come first and carry no prefix in StateLines, as in "current 2".
    state.top.Number("current", doc.current)
        .Number("pot", doc.ignorancePot)
        .Number("languageBase", doc.languageBase)
        .Text("title", doc.title)
        .Number("nextDraw", random.RandomRange(0, 1 << 30))
        .Number("queuedDraws", doc.random.HasQueuedDraws());
    // Each list is filled in the document's own order, so an item's index in the output is its
    // position in doc.players, doc.fields and the other containers.
    CTeil players{"players", true, {}};
    for (const auto& p : doc.players)
        players.items.push_back(Player(doc, p));
    CTeil fields{"fields", true, {}};
    for (const auto& f : doc.fields)
        fields.items.push_back(Field(doc, f));
    CTeil disasters{"disasters", true, {}};
    for (const auto& d : doc.disasters)
        disasters.items.push_back(Disaster(d));
    CTeil reasons{"reasons", true, {}};
    for (const auto& r : engine.Reasons())
        reasons.items.push_back(Reason(r));
    // This order fixes the order of the lines and of the JSON keys, so changing it makes
    // descriptions made before the change differ from those made after it.
    state.parts = {std::move(players),
                   std::move(fields),
                   std::move(disasters),
                   {"rules", false, {Rules(doc)}},
                   {"settings", false, {Settings(doc)}},
                   {"engine", false, {Engine(engine)}},
                   std::move(reasons)};
    return state;
}

// Writes one object on a single line as {"name": value, ...}. The separator is empty before the
// first pair, so an object with no values prints {}.
void DumpObject(std::ostream& out, const CWerte& values) {
    out << "{";
    const char* separator = "";
    for (const auto& [name, json] : values.All()) {
        out << separator << Quote(name) << ": " << json;
        separator = ", ";
    }
    out << "}";
}

} // namespace

// Within each part, every value is prefixed with the part name, an index for lists and a dot, as
// in "rules.soundOn 1" or "fields[0].owner 2".
std::vector<std::string> StateLines(const CKontorixDoc& doc, const CSpielleitung& engine) {
    const CZustand state = Describe(doc, engine);
    std::vector<std::string> lines;
    for (const auto& [name, json] : state.top.All())
        lines.push_back(name + " " + json);
    for (const CTeil& part : state.parts)
        for (size_t i = 0; i < part.items.size(); ++i) {
            const std::string prefix =
                part.name + (part.list ? "[" + std::to_string(i) + "]" : "") + ".";
            for (const auto& [name, json] : part.items[i].All())
                lines.push_back(prefix + name + " " + json);
        }
    return lines;
}

// Each top value is followed by a comma, which is valid because parts always follow. List items
// open on new lines, an empty list prints "[]", and only the last part has no trailing comma.
void DumpState(std::ostream& out, const CKontorixDoc& doc, const CSpielleitung& engine) {
    const CZustand state = Describe(doc, engine);
    out << "{\n";
    for (const auto& [name, json] : state.top.All())
        out << "  " << Quote(name) << ": " << json << ",\n";
    for (size_t p = 0; p < state.parts.size(); ++p) {
        const CTeil& part = state.parts[p];
        out << "  " << Quote(part.name) << ": ";
        if (part.list) {
            out << "[";
            for (size_t i = 0; i < part.items.size(); ++i) {
                out << (i == 0 ? "\n    " : ",\n    ");
                DumpObject(out, part.items[i]);
            }
            out << (part.items.empty() ? "]" : "\n  ]");
        } else {
            DumpObject(out, part.items.front());
        }
        out << (p + 1 < state.parts.size() ? ",\n" : "\n");
    }
    out << "}\n";
}

// Compares the shared prefix first and reports the 0-based index together with both lines. A
// length mismatch counts only when all shared lines agree: 3 expected lines against 4 lines
// starting with the same 3 give "expected 3 lines, got 4".
std::optional<std::string> FirstDifference(const std::vector<std::string>& expected,
                                           const std::vector<std::string>& actual) {
    for (size_t i = 0; i < std::min(expected.size(), actual.size()); ++i)
        if (expected[i] != actual[i])
            return "line " + std::to_string(i) + ": expected '" + expected[i] + "', got '" +
                   actual[i] + "'";
    if (expected.size() != actual.size())
        return "expected " + std::to_string(expected.size()) + " lines, got " +
               std::to_string(actual.size());
    return std::nullopt;
}
