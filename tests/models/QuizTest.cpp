#include "models/Quiz.h"

#include "files/Konfiguration.h"

#include <gtest/gtest.h>

namespace {

class QuizTest : public ::testing::Test {
protected:
    QuizTest() : doc(CDokumentStart{{}, {}, kGerman, true, 7}) { OpenDocument(doc); }

    CKontorixDoc doc;
    const CFrage trueStatement{"Der Rhein fließt durch Basel.", true, "Ja, mitten hindurch."};
    const CFrage falseStatement{"Der Mond ist größer als die Erde.", false,
                                "Die Erde hat fast den vierfachen Durchmesser des Mondes."};
};

struct CVerdictRow {
    bool truth;
    EAntwort answer;
    bool right;
    int offset;
    bool withRightAnswer;
};

class QuizVerdictTest : public QuizTest, public ::testing::WithParamInterface<CVerdictRow> {};

TEST_P(QuizVerdictTest, TextSoundAndResultFollowTruthAndAnswer) {
    const CVerdictRow row = GetParam();
    const CFrage& question = row.truth ? trueStatement : falseStatement;
    const CUrteil verdict = JudgeAnswer(doc, question, row.answer);
    EXPECT_EQ(verdict.right, row.right);
    EXPECT_EQ(verdict.offset, row.offset);
    const std::string expected =
        doc.LoadText(row.offset) + (row.withRightAnswer ? "\r\n\r\n" + question.rightAnswer : "");
    EXPECT_EQ(verdict.text, expected);
    EXPECT_EQ(verdict.sound, row.right ? EKlang::Right : EKlang::Wrong);
}

INSTANTIATE_TEST_SUITE_P(AllFour, QuizVerdictTest,
                         ::testing::Values(CVerdictRow{true, EAntwort::Ja, true, 76, false},
                                           CVerdictRow{false, EAntwort::Ja, false, 78, true},
                                           CVerdictRow{true, EAntwort::Nein, false, 79, false},
                                           CVerdictRow{false, EAntwort::Nein, true, 77, true}));

TEST_F(QuizTest, RightNeinKeepsTheBlankBeforeTheEmptyLine) {
    const CUrteil verdict = JudgeAnswer(doc, falseStatement, EAntwort::Nein);
    EXPECT_NE(verdict.text.find("Klar: \r\n\r\nDie Erde"), std::string::npos);
}

TEST_F(QuizTest, NoSoundInAnyBranchWhenSoundIsOff) {
    doc.soundOn = false;
    for (const CFrage& q : {trueStatement, falseStatement})
        for (EAntwort a : {EAntwort::Ja, EAntwort::Nein})
            EXPECT_FALSE(JudgeAnswer(doc, q, a).sound.has_value());
}

TEST_F(QuizTest, EnglishTableKeepsItsOwnGermanPraise) {
    CKontorixDoc english(CDokumentStart{{}, {}, kEnglish, true, 7});
    OpenDocument(english);
    const CUrteil verdict = JudgeAnswer(english, trueStatement, EAntwort::Ja);
    EXPECT_EQ(verdict.text, "Klasse, stimmt! Aber mal ehrlich: Das war doch geraten, oder....\n\n"
                            "Die Wissensprämie ist Ihnen auf jeden Fall sicher.");
}

TEST_F(QuizTest, DialogShowsStatementUntilTheFirstAnswerOnly) {
    CQuiz quiz(doc, falseStatement);
    EXPECT_EQ(quiz.Text(), falseStatement.statement);
    EXPECT_FALSE(quiz.Answered());
    EXPECT_TRUE(quiz.Answer(EAntwort::Nein).right);
    // A second press cannot turn a right answer into a wrong one or the other way round.
    EXPECT_TRUE(quiz.Answer(EAntwort::Ja).right);
    EXPECT_TRUE(quiz.Result());
    EXPECT_EQ(quiz.Text(), doc.LoadText(77) + "\r\n\r\n" + falseStatement.rightAnswer);
}

TEST_F(QuizTest, ClosingWithoutAnAnswerCountsAsWrong) {
    CQuiz quiz(doc, trueStatement);
    EXPECT_FALSE(quiz.Result());
}

// A question file that cannot be read gives an empty statement that counts as true.
TEST_F(QuizTest, UnreadableQuestionFileMakesJaRight) {
    CQuiz quiz(doc, CFrage{});
    EXPECT_EQ(quiz.Text(), "");
    const CUrteil& verdict = quiz.Answer(EAntwort::Ja);
    EXPECT_EQ(verdict.offset, 76);
    EXPECT_TRUE(quiz.Result());
}

} // namespace
