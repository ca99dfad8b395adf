/*
 * Writes the game state as a single JSON object to a stream. DumpState prints the current seat,
 * the pot and the language base, then passes the same stream and document to the players, fields
 * and rules helpers, in that order. Quote, List and Colour build the JSON text for strings, number
 * ranges and RGB colours. The order of the calls matters: the players and fields sections each end
 * with the comma that the next section needs, and the rules section closes without one so that
 * DumpState can close the object.
 */
#include "tools/sim/Zustand.h"

#include "core/KontorixDoc.h"

#include <cstdio>
#include <string>

namespace {

std::string Quote(const std::string& text) {
    std::string out = "\"";
    // The loop reads each byte as unsigned char, so bytes above 127 count as large values. Read as
    // negative chars, they would fall under the c < 0x20 test and be escaped.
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
                std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
                out += buffer;
            } else {
                out += static_cast<char>(c);
            }
        }
    }
    return out + "\"";
}

// Prints any range as a JSON array with ", " between the items, so {3, 5, 7} gives "[3, 5, 7]" and
// an empty range gives "[]". Each value is converted to long long first, so every element prints
// as a whole number.
template <typename Range> std::string List(const Range& values) {
    std::string out = "[";
    bool first = true;
    for (const auto& v : values) {
        out += (first ? "" : ", ") + std::to_string(static_cast<long long>(v));
        first = false;
    }
    return out + "]";
}

// Prints the colour as a three-element array in r, g, b order.
std::string Colour(const CFarbe& c) {
    return List(std::array<int, 3>{c.r, c.g, c.b});
}

// Writes one object per entry of doc.players. The trailing comma is chosen by p.index rather than
// by the position in the loop, so the output relies on the players being stored in index order,
// with the last one at kPlayerCount - 1.
void DumpPlayers(std::ostream& out, const CKontorixDoc& doc) {
    out << "  \"players\": [\n";
    for (const auto& p : doc.players) {
        // The credit value is not a stored member: the document computes it through CreditLimit
        // for this player's index. Note that fixedDeposit is written under the key deposit and
        // roundsToSitOut under sitOut.
        out << "    {\"name\": " << Quote(p.name) << ", \"takesPart\": " << p.takesPart
            << ", \"inGame\": " << p.inGame << ", \"computer\": " << p.computer
            << ", \"cash\": " << p.cash << ", \"deposit\": " << p.fixedDeposit
            << ", \"credit\": " << doc.CreditLimit(p.index) << ", \"wealth\": " << p.wealth
            << ", \"wealthCap\": " << p.wealthCap << ", \"position\": " << p.position
            << ", \"sitOut\": " << p.roundsToSitOut << "}"
            << (p.index + 1 < kPlayerCount ? "," : "") << "\n";
    }
    out << "  ],\n";
}

// Writes one object per field. The comma rule is the same as for the players: it depends on
// f.index running up to kFieldCount - 1. The piece count is asked from the document through
// PiecesOn and is not read from the field itself.
void DumpFields(std::ostream& out, const CKontorixDoc& doc) {
    out << "  \"fields\": [\n";
    for (const auto& f : doc.fields) {
        out << "    {\"owner\": " << f.owner << ", \"level\": " << f.level
            << ", \"prices\": " << List(f.prices) << ", \"yields\": " << List(f.yields)
            << ", \"insured\": " << List(f.insured) << ", \"piecesHere\": " << doc.PiecesOn(f.index)
            << "}" << (f.index + 1 < kFieldCount ? "," : "") << "\n";
    }
    out << "  ],\n";
}

void DumpRules(std::ostream& out, const CKontorixDoc& doc) {
    // Every scalar rule is paired with its JSON key and converted to long long, so that one loop
    // can print them all. The message switches come from doc.Message for each EMeldung. A few keys
    // differ from the member names: diceBankLimit carries diceBankSetting and fixedDepositsOn
    // carries depositsOn.
    const std::pair<const char*, long long> numbers[] = {
        {"roundsAfterTripleDoubles", doc.roundsAfterTripleDoubles},
        {"shopsSoldBeforeBuilding", doc.shopsSoldBeforeBuilding},
        {"boardPattern", doc.boardPattern},
        {"diceBankLimit", doc.diceBankSetting},
        {"knowledgeBonus", doc.knowledgeBonus},
        {"warningsPrice", doc.warningsPrice},
        {"largestDisasterAmount", doc.largestDisasterAmount},
        {"defaultStake", doc.defaultStake},
        {"depositInterest", doc.depositInterest},
        {"insuranceFactor", doc.insuranceFactor},
        {"messageComputerVisitsShop", doc.Message(EMeldung::ComputerVisitsShop)},
        {"messageStartBonus", doc.Message(EMeldung::StartBonus)},
        {"messageComputerBuysWarnings", doc.Message(EMeldung::ComputerBuysWarnings)},
        {"messageComputerDeposit", doc.Message(EMeldung::ComputerDeposit)},
        {"messageComputerInsurance", doc.Message(EMeldung::ComputerInsurance)},
        {"computerNegotiatesEagerly", doc.computerNegotiatesEagerly},
        {"soundPlayFully", doc.soundPlayFully},
        {"soundOnlyWhenBuying", doc.soundOnlyWhenBuying},
        {"backgroundMusic", doc.backgroundMusic},
        {"soundOn", doc.soundOn},
        {"fixedDepositsOn", doc.depositsOn},
        {"insuranceOn", doc.insuranceOn},
        {"disastersOn", doc.disastersOn},
        {"incomeOnVacation", doc.incomeOnVacation},
        {"negotiationOnVacation", doc.negotiationOnVacation},
        {"computersBuyFromPlayers", doc.computersBuyFromPlayers},
        {"stakeLimitedToCash", doc.stakeLimitedToCash},
    };
    out << "  \"rules\": {";
    // Each pair is followed by ", ", so the list and colour entries that follow can be appended
    // with no leading comma. This is also why cardValues must come directly after the loop.
    for (const auto& [name, value] : numbers)
        out << "\"" << name << "\": " << value << ", ";
    out << "\"cardValues\": " << List(doc.cardValues)
        << ", \"boardColour\": " << Colour(doc.boardColour)
        << ", \"cardGameColour\": " << Colour(doc.cardGameColour)
        << ", \"diceGameColour\": " << Colour(doc.diceGameColour) << "}\n";
}

} // namespace

void DumpState(std::ostream& out, const CKontorixDoc& doc) {
    // The key pot holds doc.ignorancePot. These three scalars open the object, and the player,
    // field and rule sections follow them.
    out << "{\n  \"current\": " << doc.current << ",\n  \"pot\": " << doc.ignorancePot
        << ",\n  \"languageBase\": " << doc.languageBase << ",\n";
    DumpPlayers(out, doc);
    DumpFields(out, doc);
    DumpRules(out, doc);
    out << "}\n";
}
