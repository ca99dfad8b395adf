// Any bytes from the network, cut into frames and read as messages, give either a message that
// fits its kind's description or a refusal; what the host accepts from a client is for the
// client's own seat, in its turn.
#include "Fuzzhilfe.h"
#include "core/net/Framing.h"
#include "core/net/Protocol.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3)
        return 0;
    // The first bytes choose who sends, the situation at the host and the size of the pieces.
    const ESender from = data[0] & 1 ? ESender::Host : ESender::Client;
    CClientSituation situation;
    situation.players = 1 + (data[0] >> 1) % 4;
    situation.seat = static_cast<int>(data[0] >> 3 & 7) - 1;
    situation.current = static_cast<int>(data[1] & 3);
    situation.turnRunning = data[1] & 4;
    if (data[1] & 8)
        situation.pending =
            CPendingQuestion{1 + (data[1] >> 4), EQuestionKind::Casino, data[1] * 10};
    const std::size_t piece = 1 + data[2];
    const std::string_view stream(reinterpret_cast<const char*>(data) + 3, size - 3);

    CFrameReader reader;
    for (std::size_t at = 0; at < stream.size(); at += piece) {
        reader.Feed(stream.substr(at, piece));
        Require(reader.Held() <= kFrameHeaderBytes + kMaxFrameBytes + piece, "one frame held");
        while (auto bytes = reader.Next()) {
            Require(!bytes->empty() && bytes->size() <= kMaxFrameBytes, "a frame within bounds");
            const CRead read = Decode(*bytes, from);
            if (!read.message) {
                Require(read.refusal != ERefusal::None, "a refusal has a reason");
                ShowReason(std::string(RefusalName(read.refusal)));
                continue;
            }
            Require(read.refusal == ERefusal::None, "a message is not refused");
            // Every message has one way of being written.
            Require(Encode(*read.message) == *bytes, "written back to the same bytes");
            if (from != ESender::Client)
                continue;
            const CMessage& m = *read.message;
            const ERefusal check = CheckFromClient(m, situation);
            if (check != ERefusal::None) {
                ShowReason(std::string(RefusalName(check)));
                continue;
            }
            if (m.kind == EMessageKind::Action)
                Require(m.Number(0) == situation.seat, "an action for the sender's own seat");
            if (m.kind == EMessageKind::Answer)
                Require(situation.pending && m.Number(0) == situation.pending->id &&
                            m.Number(1) >= 0 && m.Number(1) <= situation.pending->largest,
                        "an answer to the pending question, in range");
            if (m.kind != EMessageKind::Hello)
                Require(situation.seat >= 0, "only a hello before joining");
        }
        if (reader.Broken() != ERefusal::None) {
            ShowReason(std::string(RefusalName(reader.Broken())));
            break;
        }
    }
    return 0;
}
