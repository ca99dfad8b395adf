/*
 * Turns log events into text lines and filters them for the log pane. GroupOf sorts event kinds
 * into the filter's groups. EventLine picks a text template by kind and flags, then fills it with
 * names, amounts and field names. CProtokollfilter::Shows combines a player test, a group test and
 * a case-folded text search. Names come from the document's current players, so a renamed player
 * appears under the new name in old events.
 */
#include "models/Protokollzeilen.h"

#include "core/KontorixDoc.h"
#include "core/Texte.h"
#include "core/texts/Protokoll.h"

#include <algorithm>
#include <cctype>

// NewGame, Bankruptcy, Win and the Count sentinel fall through to Game, as does any kind without a
// case here.
EEreignisgruppe GroupOf(EEreignis kind) {
    switch (kind) {
    case EEreignis::Roll:
    case EEreignis::Move:
    case EEreignis::SitOut:
        return EEreignisgruppe::Moves;
    case EEreignis::Purchase:
    case EEreignis::Expansion:
    case EEreignis::StageSold:
    case EEreignis::ShopSold:
        return EEreignisgruppe::Shops;
    case EEreignis::Visit:
        return EEreignisgruppe::Visits;
    case EEreignis::StartBonus:
    case EEreignis::MailCard:
    case EEreignis::Question:
    case EEreignis::Casino:
    case EEreignis::PriceRise:
    case EEreignis::PotCracked:
        return EEreignisgruppe::SpecialFields;
    case EEreignis::Trade:
        return EEreignisgruppe::Trades;
    case EEreignis::Deposit:
    case EEreignis::Withdrawal:
        return EEreignisgruppe::Deposits;
    case EEreignis::InsuranceTaken:
    case EEreignis::InsuranceEnded:
    case EEreignis::InsuranceClaim:
    case EEreignis::Warnings:
    case EEreignis::Disaster:
        return EEreignisgruppe::Insurance;
    case EEreignis::NewGame:
    case EEreignis::Bankruptcy:
    case EEreignis::Win:
    case EEreignis::Count:
        break;
    }
    return EEreignisgruppe::Game;
}

std::string GroupName(const CKontorixDoc& doc, EEreignisgruppe group) {
    const int i = static_cast<int>(group);
    // Group names are consecutive table texts starting at the moves group's offset, so the enum
    // order must match the table. Groups out of range, Count included, give an empty name.
    return i >= 0 && i < kEventGroups ? doc.LoadText(kOffsetLogGroupMoves + i) : std::string();
}

namespace {

// A mail card's text keeps its line breaks on the card; the log shows it on one line.
std::string OneLine(const std::string& text) {
    std::string line;
    for (const char c : text) {
        // Each run of line breaks, tabs and spaces becomes one space, and leading whitespace is
        // dropped. For example, "Go\r\n  on" becomes "Go on".
        const bool space = c == '\r' || c == '\n' || c == '\t' || c == ' ';
        if (!space)
            line += c;
        else if (!line.empty() && line.back() != ' ')
            line += ' ';
    }
    // At most one trailing space can be left by the loop, from a final whitespace run.
    while (!line.empty() && line.back() == ' ')
        line.pop_back();
    return line;
}

// Lists the shops by field name, then the cash if it is positive, separated by commas. With
// neither, it gives the log's nothing text.
std::string Shops(const CKontorixDoc& doc, const std::vector<int>& shops, int cash) {
    std::string list;
    for (const int shop : shops)
        list += (list.empty() ? "" : ", ") + doc.FieldName(shop);
    if (cash > 0)
        list += (list.empty() ? "" : ", ") + doc.FormatMoney(cash);
    return list.empty() ? doc.LoadText(kOffsetLogNothing) : list;
}

} // namespace

std::string EventLine(const CKontorixDoc& doc, const CEreignis& e) {
    // A player number that IsValidPlayer rejects gives an empty name instead of indexing the
    // players.
    const auto name = [&](int player) {
        return IsValidPlayer(player) ? doc.players[player].name : std::string();
    };
    const auto money = [&](long long amount) { return doc.FormatMoney(amount); };
    const auto text = [&](int offset, std::initializer_list<std::string_view> values) {
        return FillIn(doc.LoadText(offset), values);
    };
    const std::string who = name(e.player);
    switch (e.kind) {
    case EEreignis::NewGame:
    // Count shares the new-game line.
    case EEreignis::Count:
        return doc.LoadText(kOffsetLogNewGame);
    case EEreignis::Roll:
        return text(e.flag ? kOffsetLogRollDoubles : kOffsetLogRoll,
                    {who, std::to_string(e.die1), std::to_string(e.die2)});
    case EEreignis::Move:
        return text(kOffsetLogMove, {who, doc.FieldName(e.to)});
    case EEreignis::StartBonus:
        return text(e.flag ? kOffsetLogStartLanded : kOffsetLogStartPassed,
                    {who, money(e.amount), money(e.extra)});
    case EEreignis::Purchase:
        return text(kOffsetLogPurchase, {who, doc.FieldName(e.field), money(e.amount)});
    case EEreignis::Visit:
        // With flag set the line carries both amount and extra. Otherwise only extra is shown as
        // the payment.
        if (e.flag)
            return text(kOffsetLogVisitPartial, {who, name(e.other), money(e.amount),
                                                 doc.FieldName(e.field), money(e.extra)});
        return text(kOffsetLogVisit, {who, name(e.other), money(e.extra), doc.FieldName(e.field)});
    case EEreignis::MailCard:
        return text(kOffsetLogMail, {who, OneLine(e.text)});
    case EEreignis::Question: {
        const std::string line = text(e.flag ? kOffsetLogQuestionRight : kOffsetLogQuestionWrong,
                                      {who, money(e.amount)});
        // When the question has a text, it is appended on one line after the verdict line.
        return e.text.empty() ? line : text(kOffsetLogStatement, {line, OneLine(e.text)});
    }
    case EEreignis::Casino:
        // The sign of extra chooses the win or loss text, and the figure is always shown without
        // its sign.
        return text(e.extra >= 0 ? kOffsetLogCasinoWon : kOffsetLogCasinoLost,
                    {who, money(e.amount), doc.FieldName(e.field),
                     money(e.extra >= 0 ? e.extra : -static_cast<long long>(e.extra))});
    case EEreignis::PriceRise:
        return text(kOffsetLogPriceRise, {who});
    case EEreignis::PotCracked:
        return text(kOffsetLogPotCracked, {who, money(e.amount)});
    case EEreignis::Trade:
        // Each side lists its shops and cash: the given shops with amount, the taken shops with
        // extra.
        return text(kOffsetLogTrade, {who, name(e.other), Shops(doc, e.given, e.amount),
                                      Shops(doc, e.taken, e.extra)});
    case EEreignis::Deposit:
        return text(kOffsetLogDeposit, {who, money(e.amount)});
    case EEreignis::Withdrawal:
        return text(kOffsetLogWithdrawal, {who, money(e.amount), money(e.extra)});
    case EEreignis::InsuranceTaken:
        return text(kOffsetLogInsuranceTaken,
                    {who, doc.ChainName(e.chain), doc.DisasterName(e.disaster), money(e.amount)});
    case EEreignis::InsuranceEnded:
        return text(kOffsetLogInsuranceEnded,
                    {who, doc.ChainName(e.chain), doc.DisasterName(e.disaster), money(e.amount)});
    case EEreignis::InsuranceClaim:
        return text(kOffsetLogInsuranceClaim, {who, doc.ChainName(e.chain), money(e.amount)});
    case EEreignis::Warnings:
        return text(kOffsetLogWarnings, {who, money(e.amount)});
    case EEreignis::Disaster: {
        // An insured disaster gets its own line without an amount. An uninsured one shows the loss
        // and, when from is positive, is wrapped in the stages text; for example, from 2 adds "2".
        if (e.flag)
            return text(kOffsetLogDisasterInsured,
                        {who, doc.ChainName(e.chain), doc.DisasterName(e.disaster)});
        const std::string line =
            text(kOffsetLogDisaster,
                 {who, doc.ChainName(e.chain), doc.DisasterName(e.disaster), money(e.amount)});
        return e.from > 0 ? text(kOffsetLogStagesDestroyed, {line, std::to_string(e.from)}) : line;
    }
    case EEreignis::SitOut:
        // Without flag the sit-out is a vacation line with no round count.
        if (!e.flag)
            return text(kOffsetLogVacation, {who});
        return text(kOffsetLogSitOut, {who, std::to_string(e.rounds)});
    case EEreignis::Expansion:
        return text(kOffsetLogExpansion, {who, doc.FieldName(e.field), std::to_string(e.from),
                                          std::to_string(e.to), money(e.amount)});
    case EEreignis::StageSold:
        return text(kOffsetLogStageSold,
                    {who, doc.FieldName(e.field), std::to_string(e.from), money(e.amount)});
    case EEreignis::ShopSold:
        return text(kOffsetLogShopSold, {who, doc.FieldName(e.field), money(e.amount)});
    case EEreignis::Bankruptcy:
        return text(kOffsetLogBankruptcy, {who});
    case EEreignis::Win:
        return text(kOffsetLogWin, {who});
    }
    // An event kind without a case gives an empty line.
    return {};
}

bool Concerns(const CEreignis& event, int player) {
    // Either side counts, so a trade or a visit shows under both players involved.
    return event.player == player || event.other == player;
}

namespace {

// Lower case for the comparison: ASCII letters, and the Latin-1 capitals such as Ä, Ö, Ü in
// UTF-8, whose second byte differs from the small letter's by 0x20.
std::string Folded(const std::string& text) {
    // Folds byte by byte on UTF-8. A byte after 0xC3 in 0x80..0x9E, except 0x97, gets 0x20 added;
    // for example, 0xC3 0x84 becomes 0xC3 0xA4. Other bytes of 0x80 and above stay as they are and
    // so compare exactly.
    std::string folded = text;
    for (size_t i = 0; i < folded.size(); ++i) {
        const auto c = static_cast<unsigned char>(folded[i]);
        const bool latinCapital = i > 0 && static_cast<unsigned char>(folded[i - 1]) == 0xC3 &&
                                  c >= 0x80 && c <= 0x9E && c != 0x97;
        if (latinCapital)
            folded[i] = static_cast<char>(c + 0x20);
        else if (c < 0x80)
            folded[i] = static_cast<char>(std::tolower(c));
    }
    return folded;
}

} // namespace

bool CProtokollfilter::Shows(const CEreignis& event, const std::string& line) const {
    // Cheapest tests come first: the player, then the group. An empty text matches every line.
    if (player != kNobody && !Concerns(event, player))
        return false;
    if (group != EEreignisgruppe::Count && GroupOf(event.kind) != group)
        return false;
    if (text.empty())
        return true;
    // Line and search text are folded the same way, so a plain substring search makes the match
    // case-blind.
    return Folded(line).find(Folded(text)) != std::string::npos;
}
