/*
 * Turns messages into tagged bytes and back, holds each decoded message to the shape its kind has
 * for its sender, builds every kind of message, and checks client messages against the game
 * situation. Decode first parses the header and values, then the protocol version of a hello, then
 * the value count, then each value's rule. CheckFromClient reads the fixed values by position, so
 * it expects a message Decode has accepted. DigestOf hashes a list of lines into one 64-bit
 * number, which Digest carries along with a turn number.
 */
#include "core/net/Protocol.h"

#include "core/Texte.h"
#include "core/texts/Netzspiel.h"

#include <array>
#include <limits>

namespace {

constexpr std::int64_t kInt32Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t kInt32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kInt64Max = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kInt64Min = std::numeric_limits<std::int64_t>::min();
// The seat and player-count bounds in the table below come from this: seats 0 to 3.
constexpr int kSeats = 4;

constexpr char kNumberTag = 'n';
constexpr char kTextTag = 't';

// Any accepts a number of any size, or a text held to max bytes as Text is.
enum class EType { Number, Text, Any };

// A number within [min, max], or a text of at most max bytes.
struct CValueRule {
    EType type = EType::Number;
    std::int64_t min = 0;
    std::int64_t max = 0;
};

CValueRule Number(std::int64_t min, std::int64_t max) {
    return {EType::Number, min, max};
}
CValueRule Text(std::int64_t maxBytes) {
    return {EType::Text, 0, maxBytes};
}

struct CKindShape {
    EMessageKind kind;
    ESender from;
    std::vector<CValueRule> fixed;
    // A default rule is Number 0..0, but with maxRepeats 0 it is never consulted.
    CValueRule repeated; // after the fixed values, up to maxRepeats of these
    int maxRepeats = 0;
};

constexpr std::int64_t kMaxName = 40;
constexpr std::int64_t kMaxChat = 200;
constexpr std::int64_t kMaxLine = 512;
constexpr std::int64_t kMaxLines = 2000;
constexpr std::int64_t kMaxQuestionText = 2048;

// One entry per kind and sender. Chat has two: a client sends only the text, while the host puts a
// seat from -1 to 3 before it. A hello has five fixed values, the last a language flag 0 or 1. An
// answer is a question id of at least 1 plus up to four numbers. An action is a seat, an action 1
// or 2 and up to four numbers. A welcome carries a seat, a player count 1 to 4 and up to 2000
// lines.
const std::vector<CKindShape>& Kinds() {
    // A refusal's reason starts at 1, so it can never carry None. An event is a kind 1 to 255
    // followed by up to 32 values of either type. A digest takes any 64-bit value, and waiting
    // allows 0 to 3600 seconds. The table is built on the first call and shared afterwards.
    static const std::vector<CKindShape> kinds = {
        {EMessageKind::Hello,
         ESender::Client,
         {Number(0, kInt32Max), Text(32), Text(16), Text(kMaxName), Number(0, 1)},
         {},
         0},
        {EMessageKind::Answer,
         ESender::Client,
         {Number(1, kInt64Max)},
         Number(kInt32Min, kInt32Max),
         4},
        {EMessageKind::Action,
         ESender::Client,
         {Number(0, kSeats - 1), Number(1, 2)},
         Number(kInt32Min, kInt32Max),
         4},
        {EMessageKind::Chat, ESender::Client, {Text(kMaxChat)}, {}, 0},
        {EMessageKind::Chat, ESender::Host, {Number(-1, kSeats - 1), Text(kMaxChat)}, {}, 0},
        {EMessageKind::Welcome,
         ESender::Host,
         {Number(0, kSeats - 1), Number(1, kSeats)},
         Text(kMaxLine),
         kMaxLines},
        {EMessageKind::Refusal,
         ESender::Host,
         {Number(1, kRefusalCount - 1), Number(-1, 255)},
         {},
         0},
        {EMessageKind::Question,
         ESender::Host,
         {Number(1, kInt64Max), Number(0, kSeats - 1), Number(1, 4), Text(kMaxQuestionText)},
         Number(kInt32Min, kInt32Max),
         64},
        {EMessageKind::Event,
         ESender::Host,
         {Number(1, 255)},
         {EType::Any, 0, kMaxQuestionText},
         32},
        {EMessageKind::Digest,
         ESender::Host,
         {Number(0, kInt64Max), Number(kInt64Min, kInt64Max)},
         {},
         0},
        {EMessageKind::Waiting, ESender::Host, {Number(0, kSeats - 1), Number(0, 3600)}, {}, 0},
    };
    return kinds;
}

// A linear search in which the first match wins; a known kind byte from the wrong sender finds
// nothing, which Decode reports as UnknownKind.
const CKindShape* ShapeOf(std::uint8_t kind, ESender from) {
    for (const CKindShape& shape : Kinds())
        if (static_cast<std::uint8_t>(shape.kind) == kind && shape.from == from)
            return &shape;
    return nullptr;
}

// Names and chat lines are shown, saved-game lines become lines: no control character but tab.
bool PlainText(std::string_view text) {
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        // Rejects every byte below 0x20 except tab, and DEL, so a newline or carriage return
        // inside a name, chat line or saved-game line refuses the whole message.
        if ((u < 0x20 && u != '\t') || u == 0x7F)
            return false;
    }
    return IsValidUtf8(text);
}

// Holds one value against its description.
ERefusal Check(const CValue& value, const CValueRule& rule) {
    if (const auto* number = std::get_if<std::int64_t>(&value)) {
        // A number where a text is due is the wrong type, BadValue, not a range fault.
        if (rule.type == EType::Text)
            return ERefusal::BadValue;
        // Any skips the range test, so only Number rules bound numbers.
        if (rule.type == EType::Number && (*number < rule.min || *number > rule.max))
            return ERefusal::OutOfRange;
        return ERefusal::None;
    }
    const std::string& text = std::get<std::string>(value);
    // A text against a Number rule is the wrong type; Text and Any rules both limit the length to
    // max bytes.
    if (rule.type == EType::Number)
        return ERefusal::BadValue;
    // A 41-byte name against Text(40) gives BadValue, the same refusal as a control character.
    if (static_cast<std::int64_t>(text.size()) > rule.max || !PlainText(text))
        return ERefusal::BadValue;
    return ERefusal::None;
}

// Reads the bytes from the front of `bytes`, advancing it.
class CBytes {
public:
    explicit CBytes(std::string_view bytes) : m_bytes(bytes) {}
    bool Empty() const { return m_bytes.empty(); }
    // Reads count bytes as one big-endian number, so count must be at most 8. When too few bytes
    // remain, nothing is consumed and nullopt comes back.
    std::optional<std::uint64_t> Take(std::size_t count) {
        if (m_bytes.size() < count)
            return std::nullopt;
        std::uint64_t n = 0;
        for (std::size_t i = 0; i < count; ++i)
            n = n << 8 | static_cast<unsigned char>(m_bytes[i]);
        m_bytes.remove_prefix(count);
        return n;
    }
    std::optional<std::string> TakeText(std::size_t count) {
        if (m_bytes.size() < count)
            return std::nullopt;
        std::string text(m_bytes.substr(0, count));
        m_bytes.remove_prefix(count);
        return text;
    }

private:
    std::string_view m_bytes;
};

// Appends the low bytes of n, highest first: Put(out, 0x1234, 2) adds 0x12 then 0x34, and any bits
// above them are dropped.
void Put(std::string& out, std::uint64_t n, int bytes) {
    for (int i = bytes - 1; i >= 0; --i)
        out += static_cast<char>(n >> (8 * i) & 0xFF);
}

std::vector<CValue> Numbers(std::vector<std::int64_t> numbers) {
    return {numbers.begin(), numbers.end()};
}

CMessage Make(EMessageKind kind, std::vector<CValue> values) {
    return {kind, std::move(values)};
}

} // namespace

// Maps a refusal to a short fixed name; a value past the table gives "unknown".
std::string_view RefusalName(ERefusal reason) {
    static constexpr std::array<std::string_view, kRefusalCount> names = {
        "none",       "garbage",     "oversize", "unknown-kind", "bad-value",      "out-of-range",
        "other-seat", "out-of-turn", "version",  "wrong-code",   "address-locked", "seat-taken"};
    const auto index = static_cast<std::size_t>(reason);
    return index < names.size() ? names[index] : "unknown";
}

// A refusal's text is its enum value counted from kOffsetRefusalFirst, so the texts must keep the
// enum's order.
int RefusalText(ERefusal reason) {
    return kOffsetRefusalFirst + static_cast<int>(reason);
}

// Layout: one kind byte and a two-byte value count, then for each value either 'n' and eight
// bytes, or 't', a two-byte length and the text's bytes.
std::string Encode(const CMessage& message) {
    std::string out;
    Put(out, static_cast<std::uint8_t>(message.kind), 1);
    Put(out, message.values.size(), 2);
    for (const CValue& value : message.values) {
        if (const auto* number = std::get_if<std::int64_t>(&value)) {
            out += kNumberTag;
            // Negative numbers go out as two's complement: -1 becomes eight 0xFF bytes, and
            // Decode's cast back to int64 restores -1.
            Put(out, static_cast<std::uint64_t>(*number), 8);
        } else {
            const std::string& text = std::get<std::string>(value);
            out += kTextTag;
            Put(out, text.size(), 2);
            out += text;
        }
    }
    return out;
}

// Refusals come in a fixed order: broken bytes as Garbage, a kind unknown for this sender, a hello
// of another version, a wrong count of values, then the first value that breaks its rule, whose
// index is returned with it.
CRead Decode(std::string_view bytes, ESender from) {
    CBytes in(bytes);
    const auto kind = in.Take(1);
    const auto count = in.Take(2);
    if (!kind || !count)
        return {std::nullopt, ERefusal::Garbage};
    const CKindShape* shape = ShapeOf(static_cast<std::uint8_t>(*kind), from);
    if (!shape)
        return {std::nullopt, ERefusal::UnknownKind};
    CMessage message{shape->kind, {}};
    for (std::uint64_t i = 0; i < *count; ++i) {
        // A missing tag byte gives nullopt, which equals neither tag and ends in Garbage below.
        const auto tag = in.Take(1);
        if (tag == static_cast<std::uint64_t>(kNumberTag)) {
            const auto n = in.Take(8);
            if (!n)
                return {std::nullopt, ERefusal::Garbage};
            message.values.emplace_back(static_cast<std::int64_t>(*n));
        } else if (tag == static_cast<std::uint64_t>(kTextTag)) {
            const auto length = in.Take(2);
            // A missing length and a text shorter than its length both end in Garbage.
            auto text = length ? in.TakeText(*length) : std::nullopt;
            if (!text)
                return {std::nullopt, ERefusal::Garbage};
            message.values.emplace_back(std::move(*text));
        } else {
            return {std::nullopt, ERefusal::Garbage};
        }
    }
    // Bytes left after the announced values mean the count did not match the bytes.
    if (!in.Empty())
        return {std::nullopt, ERefusal::Garbage};

    // A hello of another protocol version is told so, whatever else it holds.
    if (shape->kind == EMessageKind::Hello && !message.values.empty()) {
        const auto* version = std::get_if<std::int64_t>(&message.values[0]);
        if (version && *version != kProtocolVersion)
            return {std::nullopt, ERefusal::Version, 0};
    }
    // For an answer, one fixed value and four repeats let one to five values through;
    // CheckFromClient later asks for exactly two.
    const std::size_t fixed = shape->fixed.size();
    if (message.values.size() < fixed ||
        message.values.size() > fixed + static_cast<std::size_t>(shape->maxRepeats))
        return {std::nullopt, ERefusal::BadValue};
    // Every value beyond the fixed ones is held to the one repeated rule.
    for (std::size_t i = 0; i < message.values.size(); ++i) {
        const ERefusal refusal =
            Check(message.values[i], i < fixed ? shape->fixed[i] : shape->repeated);
        if (refusal != ERefusal::None)
            return {std::nullopt, refusal, static_cast<int>(i)};
    }
    return {std::move(message), ERefusal::None};
}

CMessage Hello(const std::string& programVersion, const std::string& code, const std::string& name,
               int languageBase) {
    // The fixed order is protocol version, program version, code, name, language flag; the flag is
    // 1 only for kEnglish, and every other base sends 0.
    return Make(EMessageKind::Hello, {std::int64_t{kProtocolVersion}, programVersion, code, name,
                                      std::int64_t{languageBase == kEnglish ? 1 : 0}});
}

// The reverse of Hello's flag: 1 gives English, anything else German.
int LanguageOf(const CMessage& hello) {
    return hello.Number(4) == 1 ? kEnglish : kGerman;
}

CMessage Answer(std::int64_t questionId, std::vector<std::int64_t> values) {
    CMessage m = Make(EMessageKind::Answer, Numbers(std::move(values)));
    m.values.insert(m.values.begin(), questionId);
    return m;
}

CMessage Action(int seat, EActionKind action, std::vector<std::int64_t> values) {
    CMessage m = Make(EMessageKind::Action, Numbers(std::move(values)));
    m.values.insert(m.values.begin(), {std::int64_t{seat}, std::int64_t{static_cast<int>(action)}});
    return m;
}

CMessage Chat(const std::string& text) {
    return Make(EMessageKind::Chat, {text});
}

CMessage HostChat(int seat, const std::string& text) {
    return Make(EMessageKind::Chat, {std::int64_t{seat}, text});
}

CMessage Welcome(int seat, int players, const std::vector<std::string>& savedGameLines) {
    CMessage m = Make(EMessageKind::Welcome, {std::int64_t{seat}, std::int64_t{players}});
    m.values.insert(m.values.end(), savedGameLines.begin(), savedGameLines.end());
    return m;
}

CMessage Refusal(ERefusal reason, int value) {
    return Make(EMessageKind::Refusal,
                {std::int64_t{static_cast<int>(reason)}, std::int64_t{value}});
}

CMessage Question(std::int64_t id, int seat, EQuestionKind kind, std::vector<std::int64_t> values,
                  const std::string& text) {
    CMessage m = Make(EMessageKind::Question, Numbers(std::move(values)));
    // Id, seat, kind and text make the four fixed values; the numbers come after the text.
    m.values.insert(m.values.begin(),
                    {id, std::int64_t{seat}, std::int64_t{static_cast<int>(kind)}, text});
    return m;
}

CMessage Event(int kind, std::vector<CValue> values) {
    CMessage m = Make(EMessageKind::Event, std::move(values));
    m.values.insert(m.values.begin(), std::int64_t{kind});
    return m;
}

// The unsigned digest travels as the int64 with the same bits, which is why the Digest shape
// accepts the whole int64 range.
CMessage Digest(std::int64_t turn, std::uint64_t digest) {
    return Make(EMessageKind::Digest, {turn, static_cast<std::int64_t>(digest)});
}

CMessage Waiting(int seat, int secondsLeft) {
    return Make(EMessageKind::Waiting, {std::int64_t{seat}, std::int64_t{secondsLeft}});
}

ERefusal CheckFromClient(const CMessage& message, const CClientSituation& situation) {
    // A hello is allowed only while the connection has no seat; a second hello is out of turn.
    if (message.kind == EMessageKind::Hello)
        return situation.seat < 0 ? ERefusal::None : ERefusal::OutOfTurn;
    if (situation.seat < 0)
        return ERefusal::OutOfTurn;
    switch (message.kind) {
    case EMessageKind::Answer: {
        const auto& pending = situation.pending;
        // An answer must name the pending question's id; a stale or unknown id is out of turn.
        if (!pending || message.Number(0) != pending->id)
            return ERefusal::OutOfTurn;
        // Exactly the id and one chosen value, though the shape would let up to four more numbers
        // through.
        if (message.values.size() != 2)
            return ERefusal::BadValue;
        const std::int64_t answer = message.Number(1);
        // With largest 3, answers 0 to 3 pass, and 4 or -1 is out of range.
        return answer < 0 || answer > pending->largest ? ERefusal::OutOfRange : ERefusal::None;
    }
    case EMessageKind::Action: {
        const std::int64_t seat = message.Number(0);
        // The range test comes before the seat test: with three players, seat 3 gives OutOfRange
        // even when the client's own seat is 0.
        if (seat >= situation.players)
            return ERefusal::OutOfRange;
        if (seat != situation.seat)
            return ERefusal::OtherSeat;
        if (message.values.size() != 2)
            return ERefusal::BadValue;
        // Only a roll is tied to the turn: it needs the client's own seat to be current, no turn
        // in progress and no question waiting. Other actions pass whenever the seat is right.
        if (static_cast<EActionKind>(message.Number(1)) == EActionKind::Roll &&
            (situation.current != situation.seat || situation.turnRunning || situation.pending))
            return ERefusal::OutOfTurn;
        return ERefusal::None;
    }
    case EMessageKind::Chat:
        return ERefusal::None;
    // The host's kinds never reach here from a decoded client message, since Decode finds no
    // client shape for them.
    default:
        return ERefusal::UnknownKind;
    }
}

std::uint64_t DigestOf(const std::vector<std::string>& lines) {
    // 64-bit FNV-1a: the standard offset basis and prime, mixing one byte at a time.
    std::uint64_t hash = 14695981039346656037ull;
    const auto mix = [&hash](unsigned char c) {
        hash ^= c;
        hash *= 1099511628211ull;
    };
    for (const std::string& line : lines) {
        for (const char c : line)
            mix(static_cast<unsigned char>(c));
        // A newline after each line keeps the split visible: {"ab"} and {"a", "b"} hash
        // differently, and so do no lines and one empty line.
        mix('\n');
    }
    return hash;
}
