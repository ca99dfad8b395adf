/*
 * Writes each game event as one JSON object per line. CJsonLine opens the brace when built, puts a
 * comma before every key but the first, and writes the closing brace and newline when it is
 * destroyed. A line is therefore complete when WriteEventLine returns. The event's general-purpose
 * fields (amount, extra, flag, from, to, other) get a key name that depends on the kind, and the
 * per-player cash and wealth changes are added only when one of them is nonzero.
 */
#include "tools/sim/EventLog.h"

#include <cstdio>
#include <string>

namespace {

std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        // Quote and backslash are escaped with a backslash so the string stays valid JSON.
        if (ch == '"' || ch == '\\') {
            out += '\\';
            out += ch;
        } else if (c < 0x20) {
            // Eight bytes hold the six characters of the escape plus the terminator.
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else {
            out += ch;
        }
    }
    return out + "\"";
}

class CJsonLine {
public:
    explicit CJsonLine(std::ostream& out) : m_out(out) { m_out << '{'; }
    ~CJsonLine() { m_out << "}\n"; }
    // Copying is deleted, so only one object writes the closing brace for a line.
    CJsonLine(const CJsonLine&) = delete;
    CJsonLine& operator=(const CJsonLine&) = delete;

    CJsonLine& Key(const char* key) {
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
    // Accepts any range whose elements convert to int, such as the per-player arrays or the traded
    // field lists.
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

// True as soon as any player's entry is nonzero; all-zero arrays are left out of the line.
bool AnyChange(const std::array<int, kPlayerCount>& changes) {
    for (const int c : changes)
        if (c != 0)
            return true;
    return false;
}

} // namespace

void WriteEventLine(std::ostream& out, long long game, const CEreignis& e) {
    CJsonLine line(out);
    line.Number("game", game).Number("turn", e.turn).Text("kind", EventKindName(e.kind));
    // A new game belongs to no player, so that is the one kind written without a player key.
    if (e.kind != EEreignis::NewGame)
        line.Number("player", e.player);
    // Shared by the insurance and disaster kinds, which all name the chain and the disaster.
    const auto chainAndKind = [&] { line.Number("chain", e.chain).Number("disaster", e.disaster); };
    switch (e.kind) {
    // These kinds carry nothing beyond the common keys.
    case EEreignis::NewGame:
    case EEreignis::PriceRise:
    case EEreignis::Win:
    case EEreignis::Count:
        break;
    case EEreignis::Roll:
        line.Number("die1", e.die1).Number("die2", e.die2).Flag("doubles", e.flag);
        break;
    case EEreignis::Move:
        line.Number("from", e.from).Number("to", e.to);
        break;
    case EEreignis::StartBonus:
        line.Number("bonus", e.amount).Number("interest", e.extra).Flag("landed", e.flag);
        break;
    case EEreignis::Purchase:
        line.Number("field", e.field).Number("price", e.amount);
        break;
    case EEreignis::Visit:
        line.Number("owner", e.other)
            .Number("field", e.field)
            .Number("fee", e.amount)
            .Number("paid", e.extra)
            .Flag("partial", e.flag);
        break;
    case EEreignis::MailCard:
        line.Number("money", e.amount).Number("target", e.to).Text("text", e.text);
        break;
    case EEreignis::Question:
        line.Number("field", e.field).Flag("right", e.flag).Number("amount", e.amount);
        if (!e.text.empty())
            line.Text("statement", e.text);
        break;
    case EEreignis::Casino:
        line.Number("field", e.field).Number("stake", e.amount).Number("result", e.extra);
        break;
    case EEreignis::PotCracked:
        line.Number("pot", e.amount);
        break;
    case EEreignis::Trade:
        line.Number("partner", e.other)
            .Numbers("given", e.given)
            .Numbers("taken", e.taken)
            .Number("cash_paid", e.amount)
            .Number("cash_received", e.extra);
        break;
    case EEreignis::Deposit:
        line.Number("amount", e.amount);
        break;
    case EEreignis::Withdrawal:
        line.Number("amount", e.amount).Number("fee", e.extra);
        break;
    case EEreignis::InsuranceTaken:
        chainAndKind();
        line.Number("premium", e.amount);
        break;
    case EEreignis::InsuranceEnded:
        chainAndKind();
        line.Number("refund", e.amount);
        break;
    case EEreignis::InsuranceClaim:
        chainAndKind();
        line.Number("covered", e.amount);
        break;
    case EEreignis::Warnings:
        line.Number("price", e.amount);
        break;
    case EEreignis::Disaster:
        // A disaster reuses from for the number of stages destroyed.
        chainAndKind();
        line.Number("damage", e.amount)
            .Flag("insured", e.flag)
            .Number("rounds", e.rounds)
            .Number("stages_destroyed", e.from);
        break;
    case EEreignis::SitOut:
        line.Number("rounds", e.rounds).Flag("penalty", e.flag);
        break;
    case EEreignis::Expansion:
        line.Number("field", e.field)
            .Number("from", e.from)
            .Number("to", e.to)
            .Number("cost", e.amount);
        break;
    case EEreignis::StageSold:
        line.Number("field", e.field)
            .Number("from", e.from)
            .Number("to", e.to)
            .Number("price", e.amount);
        break;
    case EEreignis::ShopSold:
        line.Number("field", e.field).Number("price", e.amount);
        break;
    case EEreignis::Bankruptcy:
        line.Number("cash_cleared", e.amount);
        break;
    }
    if (AnyChange(e.cash))
        line.Numbers("cash", e.cash);
    if (AnyChange(e.wealth))
        line.Numbers("wealth", e.wealth);
}
