#include "files/Fragedatei.h"

#include "Datendateien.h"
#include "Testordner.h"
#include "core/Zufall.h"
#include "files/Textdatei.h"

#include <gtest/gtest.h>
#include <set>
#include <stdexcept>

namespace {

class MitgelieferteFragen : public ::testing::TestWithParam<std::string> {};

TEST_P(MitgelieferteFragen, ParseCompletelyIntoSoundQuestions) {
    const auto lines = ReadTextLines(ShippedFile(GetParam()));
    ASSERT_TRUE(lines.has_value());
    EXPECT_EQ(lines->size() % 3, 0u) << "lines after the last complete question";
    const int count = CountQuestions(ShippedFile(GetParam()));
    EXPECT_GE(count, 300);

    int truths = 0;
    std::set<std::string> statements;
    for (int q = 0; q < count; ++q) {
        const std::string& statement = (*lines)[3 * q];
        const std::string& truth = (*lines)[3 * q + 1];
        const std::string& fact = (*lines)[3 * q + 2];
        const int line = 3 * q + 1;
        EXPECT_FALSE(IsBlank(statement)) << "line " << line;
        EXPECT_LE(CharacterCount(statement), 254u) << "line " << line;
        EXPECT_TRUE(truth == "0" || truth == "1") << "line " << line + 1 << ": " << truth;
        EXPECT_FALSE(IsBlank(fact)) << "line " << line + 2;
        EXPECT_TRUE(statements.insert(statement).second) << "twice: " << statement;
        truths += truth == "1";
    }
    EXPECT_GT(truths, count * 35 / 100);
    EXPECT_LT(truths, count * 65 / 100);
}

INSTANTIATE_TEST_SUITE_P(Daten, MitgelieferteFragen,
                         ::testing::Values("Fragen.kxf", "Questions.kxf"));

class FragedateiTest : public ::testing::Test {
protected:
    std::filesystem::path File() const { return folder / "quiz.kxf"; }
    CTestordner folder;
    CZufall random{7};
};

TEST_F(FragedateiTest, CountsOnlyCompleteQuestions) {
    WriteBytes(File(), Crlf({"a", "1", "A", "b", "0", "B", "c"}));
    EXPECT_EQ(CountQuestions(File()), 2);
    EXPECT_EQ(CountQuestions(folder / "fehlt.kxf"), 0);
}

TEST_F(FragedateiTest, DrawsTheQuestionOfTheDrawnNumber) {
    WriteBytes(File(), "Eins\r\n1\r\nstimmt\nZwei\n0\nfalsch\r\nDrei\r\n1");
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
    WriteBytes(File(), "Der K\xF6nig tr\xE4gt eine Krone.\r\n1\r\n\x84Ja\x93\r\n");
    const auto question = DrawQuestion(File(), random);
    EXPECT_EQ(question->statement, "Der König trägt eine Krone.");
    EXPECT_EQ(question->rightAnswer, "„Ja“");
}

} // namespace
