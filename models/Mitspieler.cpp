/*
 * Moves the player setup between the document's players and the dialog's text rows. The
 * constructor fills the rows from the players, and Store validates every row before writing any of
 * them back.
 */
#include "models/Mitspieler.h"

#include "models/Zahleingabe.h"

#include <climits>

CMitspieler::CMitspieler(CKontorixDoc& doc) : m_doc(doc), m_help(doc, kHelpContext) {
    for (int i = 0; i < kPlayerCount; ++i) {
        const CSpieler& p = doc.players[i];
        // The computer box is ticked only where it can be chosen. Taking part is always ticked for
        // players 1 and 2, who cannot be left out.
        m_rows[i] = {p.name,
                     std::to_string(p.cash),
                     p.questionFile,
                     ComputerChoosable(i) && p.computer,
                     !TakingPartChoosable(i) || p.Active(),
                     p.strength};
    }
}

std::optional<CSeitenfehler>
CMitspieler::Store(const std::array<CMitspielerZeile, kPlayerCount>& rows) {
    std::array<int, kPlayerCount> cash{};
    for (int i = 0; i < kPlayerCount; ++i) {
        // Any int is accepted as starting cash, negatives included. On refusal the field index is
        // row * kRowFields + field; for example, player 3's question file is 2 * 2 + 1 = 5.
        const CZahleingabe entry =
            ReadNumberEntry(rows[i].cash, INT_MIN, INT_MAX, m_doc.languageBase);
        if (!entry.value)
            return CSeitenfehler{i * kRowFields + Cash, NumberMessage(m_doc.languageBase)};
        cash[i] = *entry.value;
        if (rows[i].questionFile.size() > static_cast<size_t>(kMaxFileNameLength))
            return CSeitenfehler{i * kRowFields + QuestionFile,
                                 TextLengthMessage(kMaxFileNameLength, m_doc.languageBase)};
    }
    for (int i = 0; i < kPlayerCount; ++i) {
        CSpieler& p = m_doc.players[i];
        const CMitspielerZeile& row = rows[i];
        p.name = PlayerName(row.name);
        p.cash = p.wealth = cash[i];
        p.computer = ComputerChoosable(i) && row.computer;
        p.strength = row.strength;
        p.inGame = p.takesPart = !TakingPartChoosable(i) || row.takesPart;
        p.questionFile = row.questionFile;
    }
    // After a successful store, Rows() reports the submitted rows rather than the constructor's
    // snapshot.
    m_rows = rows;
    return std::nullopt;
}
