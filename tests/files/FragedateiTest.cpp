/*
 * Checks the shipped question files and the reader for question files. Each question is three
 * lines: a statement, a truth of 0 or 1 and a fact to show. The shipped files must parse
 * completely, stay within limits, balance true and false statements, and repeat no statement
 * within a language's pair of files. A normalizer folds case, spacing and punctuation for that
 * comparison. Small files written by the tests check CountQuestions and DrawQuestion on
 * incomplete, missing and non-UTF-8 input.
 */
#include "files/Fragedatei.h"

#include "Datendateien.h"
#include "Testordner.h"
#include "core/Zufall.h"
#include "files/Textdatei.h"

#include <cctype>
#include <gtest/gtest.h>
#include <map>
#include <ostream>
#include <stdexcept>

namespace {

// A shipped question file and the fewest statements it may hold.
struct ShippedQuestionFile {
    std::string name;
    int minimum;
};

// Lets the test framework show the file name for a failing parameter.
void PrintTo(const ShippedQuestionFile& file, std::ostream* out) {
    *out << file.name;
}

class MitgelieferteFragen : public ::testing::TestWithParam<ShippedQuestionFile> {};

TEST_P(MitgelieferteFragen, ParseCompletelyIntoSoundQuestions) {
    const auto read = ReadTextLines(ShippedFile(GetParam().name), kQuestionFileBytes);
    ASSERT_TRUE(read) << read.error;
    const auto& lines = read.lines;
    // A remainder means a trailing group of fewer than three lines.
    EXPECT_EQ(lines.size() % 3, 0u) << "lines after the last complete question";
    const int count = CountQuestions(ShippedFile(GetParam().name));
    EXPECT_GE(count, GetParam().minimum);

    int truths = 0;
    for (int q = 0; q < count; ++q) {
        const std::string& statement = lines[3 * q];
        const std::string& truth = lines[3 * q + 1];
        const std::string& fact = lines[3 * q + 2];
        const int line = 3 * q + 1;
        EXPECT_FALSE(IsBlank(statement)) << "line " << line;
        // The limit counts characters, not UTF-8 bytes.
        EXPECT_LE(CharacterCount(statement), 254u) << "line " << line;
        EXPECT_TRUE(truth == "0" || truth == "1") << "line " << line + 1 << ": " << truth;
        EXPECT_FALSE(IsBlank(fact)) << "line " << line + 2;
        truths += truth == "1";
    }
    // Integer bounds: for 300 questions, the true count must lie strictly between 105 and 195.
    EXPECT_GT(truths, count * 35 / 100);
    EXPECT_LT(truths, count * 65 / 100);
}

INSTANTIATE_TEST_SUITE_P(Daten, MitgelieferteFragen,
                         ::testing::Values(ShippedQuestionFile{"Fragen.kxf", 300},
                                           ShippedQuestionFile{"Fragen-schwer.kxf", 200},
                                           ShippedQuestionFile{"Questions.kxf", 300},
                                           ShippedQuestionFile{"Questions-hard.kxf", 200}),
                         [](const auto& row) {
                             std::string name = row.param.name;
                             // Test names allow only letters and digits, so "Fragen-schwer.kxf"
                             // becomes "Fragenschwerkxf".
                             std::erase_if(name, [](char c) { return !std::isalnum(c); });
                             return name;
                         });

// The statement as a player reads it: case, spaces and punctuation make no other statement.
std::string Normalized(std::string statement) {
    // These marks are multi-byte, and the byte scan below would keep them as letters, so they
    // become spaces first.
    for (const std::string mark : {"„", "“", "”", "‚", "‘", "’", "«", "»", "–", "—", "…"}) {
        for (size_t at = statement.find(mark); at != std::string::npos; at = statement.find(mark))
            statement.replace(at, mark.size(), " ");
    }
    std::string text;
    for (const char c : statement) {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes of 0x80 and above are kept, so accented letters still tell statements apart;
        // tolower changes only ASCII letters here.
        if (byte >= 0x80 || std::isalnum(byte)) {
            text += static_cast<char>(std::tolower(byte));
        } else if (!text.empty() && text.back() != ' ') {
            // Any run of other characters collapses into one space, and none is put at the start.
            text += ' ';
        }
    }
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

// The question files one player may be given in a language: the mixed default file and the hard
// one. A statement that stands in two of them, or twice in one, comes up twice for a player who
// changes the file.
class ShippedQuestionSets : public ::testing::TestWithParam<std::vector<std::string>> {};

TEST_P(ShippedQuestionSets, HoldNoStatementTwice) {
    std::map<std::string, std::string> seen; // normalized statement -> file and line
    for (const std::string& file : GetParam()) {
        const auto read = ReadTextLines(ShippedFile(file), kQuestionFileBytes);
        ASSERT_TRUE(read) << read.error << file;
        const auto& lines = read.lines;
        // Stops at the last complete three-line group.
        for (size_t line = 0; line + 2 < lines.size(); line += 3) {
            const std::string place = file + ":" + std::to_string(line + 1);
            // On a repeat, emplace adds nothing and points at the first place the statement was
            // seen.
            const auto [at, added] = seen.emplace(Normalized(lines[line]), place);
            EXPECT_TRUE(added) << place << " repeats " << at->second << ": " << lines[line];
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Daten, ShippedQuestionSets,
    ::testing::Values(std::vector<std::string>{"Fragen.kxf", "Fragen-schwer.kxf"},
                      std::vector<std::string>{"Questions.kxf", "Questions-hard.kxf"}),
    [](const auto& row) { return row.index == 0 ? "German" : "English"; });

TEST(QuestionSetChecks, NormalizingIgnoresCaseSpacesAndPunctuation) {
    EXPECT_EQ(Normalized("Der Rhein fließt  in die Nordsee."),
              Normalized("der Rhein fließt in die Nordsee"));
    EXPECT_EQ(Normalized("„Faust“ schrieb Goethe!"), Normalized("Faust schrieb Goethe"));
    EXPECT_NE(Normalized("Die Zahl 97 ist eine Primzahl."),
              Normalized("Die Zahl 91 ist eine Primzahl."));
    EXPECT_NE(Normalized("Äpfel sind Obst."), Normalized("Apfel sind Obst."));
}

class FragedateiTest : public ::testing::Test {
protected:
    std::filesystem::path File() const { return folder / "quiz.kxf"; }
    CTestordner folder;
    CZufall random{7};
};

TEST_F(FragedateiTest, CountsOnlyCompleteQuestions) {
    // Seven lines make two complete questions; the lone "c" is not counted.
    WriteBytes(File(), Crlf({"a", "1", "A", "b", "0", "B", "c"}));
    EXPECT_EQ(CountQuestions(File()), 2);
    EXPECT_EQ(CountQuestions(folder / "fehlt.kxf"), 0);
}

TEST_F(FragedateiTest, DrawsTheQuestionOfTheDrawnNumber) {
    WriteBytes(File(), "Eins\r\n1\r\nstimmt\nZwei\n0\nfalsch\r\nDrei\r\n1");
    // Draw 2 picks the second question. The next draw, 3, is beyond the two complete questions and
    // must throw.
    random.QueueDraws({2, 3});
    const auto second = DrawQuestion(File(), random);
    ASSERT_TRUE(second.has_value());
    EXPECT_EQ(second->statement, "Zwei");
    EXPECT_FALSE(second->truth);
    EXPECT_EQ(second->rightAnswer, "falsch");
    // Only two questions are complete: the draw goes up to two.
    EXPECT_THROW(DrawQuestion(File(), random), std::logic_error);
}

TEST_F(FragedateiTest, FileWithoutACompleteQuestionGivesItsFirstLines) {
    // With fewer than three lines, the first line is the statement, the truth is false and the
    // answer is empty.
    WriteBytes(File(), "Nur eine Aussage\r\n");
    const auto question = DrawQuestion(File(), random);
    ASSERT_TRUE(question.has_value());
    EXPECT_EQ(question->statement, "Nur eine Aussage");
    EXPECT_FALSE(question->truth);
    EXPECT_EQ(question->rightAnswer, "");
}

TEST_F(FragedateiTest, MissingFileGivesNoQuestion) {
    EXPECT_FALSE(DrawQuestion(folder / "fehlt.kxf", random).has_value());
}

TEST_F(FragedateiTest, ReadsWindowsText) {
    // The bytes are not UTF-8; the question must come back as the UTF-8 text compared below.
    WriteBytes(File(), "Der K\xF6nig tr\xE4gt eine Krone.\r\n1\r\n\x84Ja\x93\r\n");
    const auto question = DrawQuestion(File(), random);
    EXPECT_EQ(question->statement, "Der König trägt eine Krone.");
    EXPECT_EQ(question->rightAnswer, "„Ja“");
}

} // namespace
