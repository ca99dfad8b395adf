#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The messages of a network game between the host and the clients. A message is a kind and a
// list of values, each a whole number or a text; every kind has a fixed description of its values
// (ranges, text lengths), and the reader holds a message against it value by value before anything
// acts on it. The bytes: the kind, the number of values (two bytes), then each value as a type
// byte followed
// by eight bytes of a number (big-endian, two's complement) or two bytes of length and the text.

inline constexpr int kProtocolVersion = 1;
inline constexpr int kDefaultPort = 41414;

enum class EMessageKind : std::uint8_t {
    // Client to host.
    Hello = 1, // protocol version, program version, join code, name, language (0 German, 1 English)
    Answer,    // question id, the answer's values
    Action,    // the sender's seat, action kind, its values
    // Both ways: from a client its text; from the host the seat that wrote and the text.
    Chat,
    // Host to client.
    Welcome,  // the client's seat, the players' count, the saved-game lines
    Refusal,  // reason, the value concerned (or -1)
    Question, // question id, seat, question kind, its values
    Event,    // event kind, its values
    Digest,   // turn, digest of the saved-game lines
    Waiting,  // seat, seconds until a computer takes it over
};

// Who sends a message: a kind that only the other side sends is an unknown kind to the reader.
enum class ESender { Client, Host };

// Why a message or a join is refused. The numbers travel in Refusal messages: never renumber.
enum class ERefusal : std::uint8_t {
    None = 0,
    Garbage,       // bytes that are no message
    Oversize,      // a frame longer than kMaxFrameBytes
    UnknownKind,   // a kind the receiver does not take from that side
    BadValue,      // a value of the wrong type, a text too long or not UTF-8, too few or many
    OutOfRange,    // a number outside its range (an index past the board, an unknown seat)
    OtherSeat,     // an action for a seat that is not the sender's
    OutOfTurn,     // not the sender's turn, no such question pending, or not yet joined
    Version,       // another protocol version
    WrongCode,     // the join code does not match
    AddressLocked, // too many wrong codes from the address: it waits
    SeatTaken,     // no free seat for another person at another computer
};
inline constexpr int kRefusalCount = 12;

// A stable English name of the reason ("wrong-code"), for logs and the bot's printed result.
std::string_view RefusalName(ERefusal reason);
// The offset of the reason's text in the string tables.
int RefusalText(ERefusal reason);

// What a question asks of a person at another computer, and what the answer holds.
enum class EQuestionKind : std::uint8_t {
    BuyShop = 1, // field; answer: 1 buys
    Statement,   // the statement; answer: 1 for true, 0 for false
    Casino,      // casino (0 dice, 1 cards), the largest stake; answer: the stake, 0 declines
    Proposal,    // the deal's values; answer: 1 accepts
};

// What a client asks the host to do for its own seat.
enum class EActionKind : std::uint8_t {
    Roll = 1, // the turn of the sender's player
    Leave,    // the person leaves: the connection closes and the seat waits as after a drop
};

using CValue = std::variant<std::int64_t, std::string>;

struct CMessage {
    EMessageKind kind = EMessageKind::Hello;
    std::vector<CValue> values;

    // The value at index as a number or a text; the reader has checked the types.
    std::int64_t Number(std::size_t index) const { return std::get<std::int64_t>(values[index]); }
    const std::string& Text(std::size_t index) const {
        return std::get<std::string>(values[index]);
    }
    bool operator==(const CMessage&) const = default;
};

// The outcome of reading: the message, or why it was refused and which value (-1: none).
struct CRead {
    std::optional<CMessage> message;
    ERefusal refusal = ERefusal::None;
    int value = -1;
};

// The bytes of a message (without the frame).
std::string Encode(const CMessage& message);
// Reads a message sent by `from`, holding every value against its kind's description.
CRead Decode(std::string_view bytes, ESender from);

// The messages, made whole.
CMessage Hello(const std::string& programVersion, const std::string& code, const std::string& name,
               int languageBase);
// The language base a hello asks for.
int LanguageOf(const CMessage& hello);
CMessage Answer(std::int64_t questionId, std::vector<std::int64_t> values);
CMessage Action(int seat, EActionKind action, std::vector<std::int64_t> values = {});
CMessage Chat(const std::string& text);
CMessage HostChat(int seat, const std::string& text);
CMessage Welcome(int seat, int players, const std::vector<std::string>& savedGameLines);
CMessage Refusal(ERefusal reason, int value = -1);
CMessage Question(std::int64_t id, int seat, EQuestionKind kind, std::vector<std::int64_t> values,
                  const std::string& text = {});
CMessage Event(int kind, std::vector<CValue> values);
CMessage Digest(std::int64_t turn, std::uint64_t digest);
CMessage Waiting(int seat, int secondsLeft);

// A question the host waits for from one seat: answers must name its id and stay in range.
struct CPendingQuestion {
    std::int64_t id = 0;
    EQuestionKind kind = EQuestionKind::BuyShop;
    std::int64_t largest = 1; // the largest value the answer may hold
};

// What the host knows when a message from a client arrives.
struct CClientSituation {
    int seat = -1;    // the sender's seat; -1 until it has joined
    int players = 0;  // seats in the game
    int current = -1; // whose turn it is
    bool turnRunning = false;
    std::optional<CPendingQuestion> pending; // the question the sender's seat must answer
};

// Whether the host may act on a decoded message from this client now: the sender acts only for
// its own seat, answers only the question pending for it, rolls only at its turn.
ERefusal CheckFromClient(const CMessage& message, const CClientSituation& situation);

// A digest of the saved-game lines: a client whose digest differs from the host's has drifted.
std::uint64_t DigestOf(const std::vector<std::string>& lines);
