#include "files/Textdatei.h"

#include "Testordner.h"

#include <chrono>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>

namespace {

TEST(TextdateiTest, ReadsLinesAndTellsWhetherTheLastOneEnded) {
    CTestordner folder;
    WriteBytes(folder / "a.txt", "eins\r\nzwei\ndrei");
    const auto read = ReadTextLines(folder / "a.txt", 100);
    ASSERT_TRUE(read) << read.error;
    EXPECT_EQ(read.lines, (std::vector<std::string>{"eins", "zwei", "drei"}));
    EXPECT_FALSE(read.lastLineEnded);
    WriteBytes(folder / "b.txt", "eins\r\n");
    EXPECT_TRUE(ReadTextLines(folder / "b.txt", 100).lastLineEnded);
}

TEST(TextdateiTest, ReadsAFileOfExactlyTheLimitAndRefusesOneByteMore) {
    CTestordner folder;
    WriteBytes(folder / "a.txt", std::string(99, 'x') + "\n");
    EXPECT_TRUE(ReadTextLines(folder / "a.txt", 100));
    WriteBytes(folder / "a.txt", std::string(100, 'x') + "\n");
    const auto read = ReadTextLines(folder / "a.txt", 100);
    EXPECT_FALSE(read);
    EXPECT_EQ(read.error, "101 bytes, larger than the 100 bytes such a file can hold");
}

// Files of the system report no size and still hold text: the limit counts what is read.
TEST(TextdateiTest, TheLimitHoldsForAFileThatReportsNoSize) {
    ASSERT_EQ(std::filesystem::file_size("/proc/self/status"), 0u);
    const auto read = ReadTextLines("/proc/self/status", 16);
    EXPECT_FALSE(read);
    EXPECT_EQ(read.error, "larger than the 16 bytes such a file can hold");
    EXPECT_TRUE(ReadTextLines("/proc/self/status", 1 << 20));
}

TEST(TextdateiTest, RefusesWhatIsNoFileWithoutWaitingForIt) {
    CTestordner folder;
    ASSERT_EQ(::mkfifo((folder / "rohr").c_str(), 0600), 0);
    const int server = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketPath = (folder / "sockel").string();
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    std::copy(socketPath.begin(), socketPath.end(), address.sun_path);
    ASSERT_EQ(::bind(server, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    const struct {
        std::filesystem::path path;
        std::string error;
    } cases[] = {
        {folder.Path(), "a folder, not a file"},
        {folder / "rohr", "a pipe, not a file"},
        {"/dev/null", "a device, not a file"},
        {folder / "fehlt", "No such file or directory"},
    };
    for (const auto& c : cases) {
        const auto read = ReadTextLines(c.path, 1000);
        EXPECT_FALSE(read) << c.path;
        EXPECT_EQ(read.error, c.error) << c.path;
        EXPECT_TRUE(read.lines.empty());
    }
    // A socket cannot be opened at all; that it is refused is what counts.
    EXPECT_FALSE(ReadTextLines(folder / "sockel", 1000));
    ::close(server);
}

// The cache asks the disk again once its recheck has passed, on a clock the test moves by hand.
class TextCacheTest : public ::testing::Test {
protected:
    const std::vector<std::string>* Lines(std::uintmax_t maxBytes = 100) {
        return cache.Lines(folder / "post.txt", maxBytes);
    }
    void WaitForRecheck() { now += std::chrono::seconds(1); }

    CTestordner folder;
    std::chrono::steady_clock::time_point now;
    CTextCache cache{std::chrono::seconds(1), [this] { return now; }};
};

TEST_F(TextCacheTest, GivesNothingForAFileBeyondItsLimit) {
    WriteBytes(folder / "post.txt", "a\n1\n2\n");
    ASSERT_NE(Lines(), nullptr);
    WriteBytes(folder / "post.txt", std::string(200, 'x'));
    WaitForRecheck();
    EXPECT_EQ(Lines(), nullptr);
    EXPECT_EQ(cache.Lines(folder.Path(), 100), nullptr);
}

// A card is drawn on many turns: the disk is asked once per recheck, not on every draw.
TEST_F(TextCacheTest, AChangedFileIsReadAgainAtTheRecheck) {
    WriteBytes(folder / "post.txt", "a\n1\n");
    ASSERT_NE(Lines(), nullptr);
    WriteBytes(folder / "post.txt", "b\n2\n3\n");
    ASSERT_NE(Lines(), nullptr);
    EXPECT_EQ(*Lines(), (std::vector<std::string>{"a", "1"})) << "read again before the recheck";
    WaitForRecheck();
    ASSERT_NE(Lines(), nullptr);
    EXPECT_EQ(*Lines(), (std::vector<std::string>{"b", "2", "3"}));
}

// Another limit is another question: the file is measured against it at once.
TEST_F(TextCacheTest, ASmallerLimitIsAppliedAtOnce) {
    WriteBytes(folder / "post.txt", "a\n1\n2\n");
    ASSERT_NE(Lines(100), nullptr);
    EXPECT_EQ(Lines(4), nullptr);
    EXPECT_NE(Lines(100), nullptr);
}

} // namespace
