/*
 * Tests the network protocol at the byte level. Encode writes a CMessage; Decode reads bytes for a
 * given sender side and returns either a message or a refusal with the index of the value at
 * fault. CheckFromClient then judges a decoded client message against the client's situation at
 * the table. Number, Text and Bytes build messages by hand, so malformed input can be fed to
 * Decode.
 */
#include "core/net/Protocol.h"

#include "core/Texte.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

// A number value is the tag n followed by eight bytes, highest first. A negative number goes out
// as its two's-complement bits, so Number(-1) is n followed by eight 0xFF bytes.
std::string Number(std::int64_t n) {
    std::string out = "n";
    for (int shift = 56; shift >= 0; shift -= 8)
        out += static_cast<char>(static_cast<std::uint64_t>(n) >> shift & 0xFF);
    return out;
}

// A text value is the tag t, a two-byte length with the highest byte first, and then the bytes:
// Text("3.28") is t, 0, 4 and the four characters.
std::string Text(const std::string& text) {
    return std::string("t") + static_cast<char>(text.size() >> 8) +
           static_cast<char>(text.size() & 0xFF) + text;
}

// A message by hand: kind byte, two bytes of count, the values' bytes.
std::string Bytes(int kind, int count, const std::string& values) {
    // The count is the number of values, not of bytes: the hello prefix plus a name and a language
    // gives 5.
    return std::string{static_cast<char>(kind), static_cast<char>(count >> 8),
                       static_cast<char>(count & 0xFF)} +
           values;
}

const int kHello = static_cast<int>(EMessageKind::Hello);
const int kAction = static_cast<int>(EMessageKind::Action);

TEST(ProtocolTest, EveryMessageReadsBackAsWritten) {
    const std::vector<std::string> lines = {"Vezuv", "1500", "", "Straße\tmit Tab"};
    const struct {
        CMessage message;
        ESender from;
    } rows[] = {
        {Hello("3.28", "AC3F9K", "Jörg", kGerman), ESender::Client},
        {Answer(7, {1}), ESender::Client},
        {Action(2, EActionKind::Roll), ESender::Client},
        {Action(0, EActionKind::Leave), ESender::Client},
        {Chat("Hallo zusammen!"), ESender::Client},
        {HostChat(-1, "Willkommen"), ESender::Host},
        {Welcome(1, 4, lines), ESender::Host},
        // A whole saved game's lines.
        {Welcome(3, 4, std::vector<std::string>(986, "-12345")), ESender::Host},
        {Refusal(ERefusal::OtherSeat, 0), ESender::Host},
        {Question(9, 3, EQuestionKind::Casino, {0, 2500}), ESender::Host},
        {Question(10, 0, EQuestionKind::Statement, {}, "Die Erde ist rund."), ESender::Host},
        {Event(4, {std::int64_t{3}, std::string("Mietsteigerung")}), ESender::Host},
        {Digest(12, 0xFEDCBA9876543210ull), ESender::Host},
        {Waiting(2, 120), ESender::Host},
    };
    for (const auto& row : rows) {
        // Each row must round-trip: decoding the encoded message from the side allowed to send it
        // gives back an equal message.
        const CRead read = Decode(Encode(row.message), row.from);
        ASSERT_EQ(read.refusal, ERefusal::None) << Encode(row.message).size();
        EXPECT_EQ(*read.message, row.message);
    }
    for (const int language : {kGerman, kEnglish})
        EXPECT_EQ(
            LanguageOf(*Decode(Encode(Hello("3.28", "C", "A", language)), ESender::Client).message),
            language);
    // The digest has its top bit set, so read as a signed number it is negative. Casting it to
    // unsigned must give back the same 64 bits.
    EXPECT_EQ(
        static_cast<std::uint64_t>(
            Decode(Encode(Digest(1, 0xFEDCBA9876543210ull)), ESender::Host).message->Number(1)),
        0xFEDCBA9876543210ull);
}

TEST(ProtocolTest, TheReaderRefusesWhatDoesNotFitTheKind) {
    // The first three values of a hello are the protocol version, the text 3.28 and the join code.
    // Rows below add a name and a language after them.
    const std::string hello = Number(kProtocolVersion) + Text("3.28") + Text("AC3F9K");
    const struct {
        const char* what;
        std::string bytes;
        ESender from;
        ERefusal refusal;
        int value;
    } rows[] = {
        {"nothing", "", ESender::Client, ERefusal::Garbage, -1},
        {"only a kind", std::string(1, '\x01'), ESender::Client, ERefusal::Garbage, -1},
        {"half a count", std::string("\x01\x00", 2), ESender::Client, ERefusal::Garbage, -1},
        {"unknown kind", Bytes(99, 0, ""), ESender::Client, ERefusal::UnknownKind, -1},
        {"the host's kind from a client",
         Bytes(static_cast<int>(EMessageKind::Welcome), 2, Number(0) + Number(2)), ESender::Client,
         ERefusal::UnknownKind, -1},
        {"a client's kind from the host", Encode(Answer(1, {1})), ESender::Host,
         ERefusal::UnknownKind, -1},
        {"a number cut short", Bytes(kAction, 2, Number(0) + Number(1).substr(0, 5)),
         ESender::Client, ERefusal::Garbage, -1},
        {"a text longer than the rest",
         Bytes(kHello, 5, hello + std::string("t\x01\x00", 3) + "abc"), ESender::Client,
         ERefusal::Garbage, -1},
        {"an unknown type", Bytes(kAction, 2, Number(0) + "x"), ESender::Client, ERefusal::Garbage,
         -1},
        {"bytes after the values", Bytes(kAction, 2, Number(0) + Number(1) + "z"), ESender::Client,
         ERefusal::Garbage, -1},
        {"another protocol version", Bytes(kHello, 1, Number(kProtocolVersion + 1)),
         ESender::Client, ERefusal::Version, 0},
        {"too few values", Bytes(kAction, 1, Number(0)), ESender::Client, ERefusal::BadValue, -1},
        {"too many values", Encode(Action(0, EActionKind::Roll, {1, 2, 3, 4, 5})), ESender::Client,
         ERefusal::BadValue, -1},
        {"a text for a number", Bytes(kAction, 2, Text("0") + Number(1)), ESender::Client,
         ERefusal::BadValue, 0},
        {"a seat past the table", Encode(Action(4, EActionKind::Roll)), ESender::Client,
         ERefusal::OutOfRange, 0},
        {"a negative seat", Encode(Action(-1, EActionKind::Roll)), ESender::Client,
         ERefusal::OutOfRange, 0},
        {"an unknown action", Bytes(kAction, 2, Number(1) + Number(9)), ESender::Client,
         ERefusal::OutOfRange, 1},
        {"an unknown language", Bytes(kHello, 5, hello + Text("Jörg") + Number(2)), ESender::Client,
         ERefusal::OutOfRange, 4},
        {"a name too long", Encode(Hello("3.28", "AC3F9K", std::string(41, 'a'), kGerman)),
         ESender::Client, ERefusal::BadValue, 3},
        {"a name that is not UTF-8", Encode(Hello("3.28", "AC3F9K", "J\xF6rg", kGerman)),
         ESender::Client, ERefusal::BadValue, 3},
        {"a name with a line break", Encode(Hello("3.28", "AC3F9K", "A\nB", kGerman)),
         ESender::Client, ERefusal::BadValue, 3},
        {"a chat line too long", Encode(Chat(std::string(201, 'x'))), ESender::Client,
         ERefusal::BadValue, 0},
        {"an unknown refusal",
         Bytes(static_cast<int>(EMessageKind::Refusal), 2, Number(99) + Number(0)), ESender::Host,
         ERefusal::OutOfRange, 0},
        {"a saved-game line with a line break", Encode(Welcome(0, 2, {"a", "b\r"})), ESender::Host,
         ERefusal::BadValue, 3},
    };
    for (const auto& row : rows) {
        // Garbage covers framing faults: a header shorter than three bytes, a number or text cut
        // off by the end, an unknown type tag, or bytes after the last value. The longer text
        // claims a length of 256 with only three bytes left. UnknownKind also covers a kind the
        // given sender may not send, such as a welcome from a client.
        const CRead read = Decode(row.bytes, row.from);
        EXPECT_FALSE(read.message) << row.what;
        EXPECT_EQ(RefusalName(read.refusal), RefusalName(row.refusal)) << row.what;
        // value is the zero-based index of the value at fault, or -1 for framing. For the unknown
        // language it is 4: version 0, 3.28 at 1, code 2, name 3, language 4. A version mismatch
        // is reported even with a count of one, so the version is checked before the number of
        // values.
        EXPECT_EQ(read.value, row.value) << row.what;
    }
}

// The client at seat 1 of three players; player 2 (seat 1) is to move.
CClientSituation AtTheTable() {
    CClientSituation s;
    s.seat = 1;
    s.players = 3;
    s.current = 1;
    return s;
}

TEST(ProtocolTest, AClientActsOnlyForItsSeatAndInTurn) {
    CClientSituation notJoined = AtTheTable();
    notJoined.seat = -1;
    CClientSituation othersTurn = AtTheTable();
    othersTurn.current = 0;
    CClientSituation running = AtTheTable();
    running.turnRunning = true;
    // A running turn with pending question 5, whose largest stake is 2500; answers are checked
    // against both.
    CClientSituation asked = AtTheTable();
    asked.turnRunning = true;
    asked.pending = CPendingQuestion{5, EQuestionKind::Casino, 2500};
    const struct {
        const char* what;
        CMessage message;
        CClientSituation situation;
        ERefusal refusal;
    } rows[] = {
        {"hello to join", Hello("3.28", "C", "A", kGerman), notJoined, ERefusal::None},
        {"hello again", Hello("3.28", "C", "A", kGerman), AtTheTable(), ERefusal::OutOfTurn},
        {"a roll before joining", Action(1, EActionKind::Roll), notJoined, ERefusal::OutOfTurn},
        {"a chat before joining", Chat("hi"), notJoined, ERefusal::OutOfTurn},
        {"the own roll", Action(1, EActionKind::Roll), AtTheTable(), ERefusal::None},
        {"another seat's roll", Action(0, EActionKind::Roll), othersTurn, ERefusal::OtherSeat},
        {"a seat nobody plays", Action(3, EActionKind::Roll), AtTheTable(), ERefusal::OutOfRange},
        {"a roll at another's turn", Action(1, EActionKind::Roll), othersTurn, ERefusal::OutOfTurn},
        {"a roll while the turn runs", Action(1, EActionKind::Roll), running, ERefusal::OutOfTurn},
        {"a roll while a question waits", Action(1, EActionKind::Roll), asked, ERefusal::OutOfTurn},
        {"a roll with values", Action(1, EActionKind::Roll, {6}), AtTheTable(), ERefusal::BadValue},
        {"leaving at another's turn", Action(1, EActionKind::Leave), othersTurn, ERefusal::None},
        {"leaving for another seat", Action(2, EActionKind::Leave), othersTurn,
         ERefusal::OtherSeat},
        {"an answer nobody asked for", Answer(5, {1}), running, ERefusal::OutOfTurn},
        {"an answer to another question", Answer(4, {1}), asked, ERefusal::OutOfTurn},
        {"the answer", Answer(5, {2500}), asked, ERefusal::None},
        {"declining", Answer(5, {0}), asked, ERefusal::None},
        {"a stake above the largest", Answer(5, {2501}), asked, ERefusal::OutOfRange},
        {"a negative stake", Answer(5, {-1}), asked, ERefusal::OutOfRange},
        {"an answer without a value", Answer(5, {}), asked, ERefusal::BadValue},
        {"chat at any time", Chat("hi"), running, ERefusal::None},
    };
    for (const auto& row : rows) {
        // What the client could send, as the host reads it.
        const CRead read = Decode(Encode(row.message), ESender::Client);
        // Every row must pass Decode first, so each expected refusal comes from CheckFromClient
        // alone. A roll with a value, or seat 3 at a table of three, decodes fine but is refused
        // there.
        ASSERT_TRUE(read.message) << row.what << ": " << RefusalName(read.refusal);
        // Where two rules break, the seat rule wins: another seat's roll at another's turn gives
        // OtherSeat, not OutOfTurn. Leaving ignores the turn but not the seat. An answer needs the
        // pending question's number and a stake from 0 to 2500, where 0 declines.
        EXPECT_EQ(RefusalName(CheckFromClient(*read.message, row.situation)),
                  RefusalName(row.refusal))
            << row.what;
    }
}

TEST(ProtocolTest, TheDigestSeesEveryChangeOfTheLines) {
    const std::vector<std::string> game = {"Vezuv", "1500", "12"};
    const std::vector<std::vector<std::string>> others = {{"Vezuv", "1500", "13"},
                                                          {"Vezuv", "150", "012"},
                                                          {"Vezuv", "1500"},
                                                          {"Vezuv", "1500", "12", ""}};
    // A copy of the same lines in another vector gives the same digest, so only the content
    // counts.
    EXPECT_EQ(DigestOf(game), DigestOf(std::vector<std::string>(game)));
    // The second of the other games joins to the same characters, 150012, as the game's last two
    // lines, so the digest must mark where each line ends. Dropping a line or adding an empty one
    // must change it too.
    for (const auto& other : others)
        EXPECT_NE(DigestOf(game), DigestOf(other)) << other.size();
}

TEST(ProtocolTest, EveryRefusalHasANameAndATextInBothLanguages) {
    std::set<std::string_view> names;
    // Walks every refusal from zero to kRefusalCount - 1, so a refusal added without a name, or
    // without a text in either language, fails here.
    for (int r = 0; r < kRefusalCount; ++r) {
        const auto reason = static_cast<ERefusal>(r);
        names.insert(RefusalName(reason));
        const std::string& german = LoadText(kGerman, RefusalText(reason));
        const std::string& english = LoadText(kEnglish, RefusalText(reason));
        EXPECT_FALSE(german.empty()) << r;
        EXPECT_FALSE(english.empty()) << r;
        EXPECT_NE(german, english) << r;
    }
    // The set's size equals the count only if no two refusals share a name.
    EXPECT_EQ(names.size(), static_cast<size_t>(kRefusalCount));
    EXPECT_EQ(names.count("unknown"), 0u);
}

} // namespace
