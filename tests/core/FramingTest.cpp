/*
 * Checks that length-prefixed frames survive any split of the byte stream into pieces. Encode and
 * Frame build the bytes. CFrameReader takes them through Feed and gives whole frames back through
 * Next, with Held and Broken showing what it still buffers and why it stopped. A zero or oversize
 * length in a header stops the reader for good.
 */
#include "core/net/Framing.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Writes the four-byte big-endian length prefix by hand, so headers can carry lengths Frame would
// never write; 258 gives the bytes 0, 0, 1, 2.
std::string Header(std::size_t length) {
    return {static_cast<char>(length >> 24 & 0xFF), static_cast<char>(length >> 16 & 0xFF),
            static_cast<char>(length >> 8 & 0xFF), static_cast<char>(length & 0xFF)};
}

// Calls Next until it yields nothing and collects every frame that is ready.
std::vector<std::string> Drain(CFrameReader& reader) {
    std::vector<std::string> frames;
    while (auto frame = reader.Next())
        frames.push_back(*frame);
    return frames;
}

TEST(FramingTest, FramesComeOutWholeHoweverTheBytesArrive) {
    // A one-byte message holding a NUL and a message of exactly kMaxFrameBytes sit at the two ends
    // of the allowed lengths.
    const std::vector<std::string> messages = {Encode(Chat("eins")), std::string(1, '\0'),
                                               std::string(kMaxFrameBytes, 'x'),
                                               Encode(Action(1, EActionKind::Roll))};
    std::string stream;
    for (const auto& m : messages)
        stream += Frame(m);
    // Pieces of one and three bytes split headers across feeds, 4096 splits the large frame, and
    // the whole stream arrives in one feed.
    for (const std::size_t piece :
         {std::size_t{1}, std::size_t{3}, std::size_t{4096}, stream.size()}) {
        CFrameReader reader;
        std::vector<std::string> got;
        for (std::size_t at = 0; at < stream.size(); at += piece) {
            reader.Feed(std::string_view(stream).substr(at, piece));
            for (auto& frame : Drain(reader))
                got.push_back(frame);
            // Never more held than one frame not yet whole and the piece that came with it.
            EXPECT_LE(reader.Held(), kFrameHeaderBytes + kMaxFrameBytes + piece);
        }
        EXPECT_EQ(got, messages) << "pieces of " << piece;
        EXPECT_EQ(reader.Held(), 0u);
        EXPECT_EQ(reader.Broken(), ERefusal::None);
    }
}

TEST(FramingTest, ALengthOfNothingOrTooMuchBreaksTheStream) {
    const struct {
        std::size_t length;
        ERefusal broken;
    } rows[] = {{0, ERefusal::Garbage},
                {kMaxFrameBytes + 1, ERefusal::Oversize},
                {0xFFFFFFFF, ERefusal::Oversize}};
    for (const auto& row : rows) {
        CFrameReader reader;
        // A good frame goes before the bad header, so the first Next still returns it before the
        // refusal.
        reader.Feed(Frame(Encode(Chat("vorher"))) + Header(row.length));
        EXPECT_TRUE(reader.Next());
        EXPECT_FALSE(reader.Next());
        EXPECT_EQ(reader.Broken(), row.broken) << row.length;
        // What follows is not taken, even a good frame.
        reader.Feed(Frame(Encode(Chat("danach"))));
        EXPECT_FALSE(reader.Next());
        EXPECT_EQ(reader.Held(), 0u);
    }
}

TEST(FramingTest, AMessageTooLongGetsNoFrame) {
    // A message of exactly kMaxFrameBytes gets a frame. One byte more gives an empty string
    // instead of a frame.
    EXPECT_EQ(Frame(std::string(kMaxFrameBytes, 'x')).size(), kFrameHeaderBytes + kMaxFrameBytes);
    EXPECT_TRUE(Frame(std::string(kMaxFrameBytes + 1, 'x')).empty());
}

} // namespace
