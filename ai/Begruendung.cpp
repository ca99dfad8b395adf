/*
 * Turns a CGrund into display text. The text at the reason's offset is loaded from the document,
 * and its placeholders are filled from the reason's values. When both look-ahead shares are set,
 * the look-ahead text is filled the same way and appended after a space.
 */
#include "ai/Begruendung.h"

#include "core/KontorixDoc.h"
#include "core/texts/Begruendung.h"

namespace {

// Replaces %1..%4 with formatted money, %#1..%#4 with the plain number, and %S, %K, %P and %Q with
// field name, chain name and the two shares. An index past the money list yields nothing. Example:
// "%#2" with money {5, 7} gives "7".
std::string Fill(const CKontorixDoc& doc, const std::string& text, const CGrund& r) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        const char key = text[i + 1];
        if (key == '#' && i + 2 < text.size() && text[i + 2] >= '1' && text[i + 2] <= '4') {
            const size_t n = static_cast<size_t>(text[i + 2] - '1');
            out += n < r.money.size() ? std::to_string(r.money[n]) : std::string();
            i += 2;
            continue;
        }
        if (key >= '1' && key <= '4') {
            const size_t n = static_cast<size_t>(key - '1');
            out += n < r.money.size() ? doc.FormatMoney(r.money[n]) : std::string();
        } else if (key == 'S') {
            out += doc.FieldName(r.field);
        } else if (key == 'K') {
            out += doc.ChainName(r.chain);
        } else if (key == 'P') {
            out += std::to_string(r.share);
        } else if (key == 'Q') {
            out += std::to_string(r.otherShare);
        } else {
            // An unknown key keeps the % and lets the key character be copied as ordinary text on
            // the next pass; a trailing % is copied by the first test.
            out += text[i];
            continue;
        }
        ++i;
    }
    return out;
}

} // namespace

std::string ReasonText(const CKontorixDoc& doc, const CGrund& reason) {
    if (reason.Empty())
        return {};
    std::string text = Fill(doc, doc.LoadText(reason.offset), reason);
    if (reason.share >= 0 && reason.otherShare >= 0)
        text.append(" ").append(Fill(doc, doc.LoadText(kOffsetReasonLookAhead), reason));
    return text;
}
