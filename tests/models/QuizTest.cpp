/*
 * Checks how JudgeAnswer turns a statement's truth and the player's Ja or Nein into a verdict with
 * a right flag, a text offset, a text and a sound, and how the CQuiz dialog wraps one such
 * verdict. The fixture opens a German document with sound on and gives one true and one false
 * statement, each with an explanation. Most expected texts are built from doc.LoadText at the
 * verdict's offset, so the tests pin how the text is put together rather than its wording; only
 * the spacing and English tests spell out characters.
 */
#include "models/Quiz.h"

#include "files/Konfiguration.h"

#include <gtest/gtest.h>

namespace {

class QuizTest : public ::testing::Test {
protected:
    // The document is opened in the constructor, so every test sees it opened before any LoadText
    // or JudgeAnswer call.
    QuizTest() : doc(CDokumentStart{{}, {}, kGerman, true, 7}) { OpenDocument(doc); }

    CKontorixDoc doc;
    const CFrage trueStatement{"Der Rhein fließt durch Basel.", true,
                               "Er teilt die Stadt in Groß- und Kleinbasel."};
    const CFrage falseStatement{"Der Mond ist größer als die Erde.", false,
                                "Die Erde hat fast den vierfachen Durchmesser des Mondes."};
};

// One row of the verdict table: the statement's truth, the answer given, whether that counts as
// right, the offset of the verdict text, and whether the explanation follows it.
struct CVerdictRow {
    bool truth;
    EAntwort answer;
    bool right;
    int offset;
    bool withExplanation;
};

class QuizVerdictTest : public QuizTest, public ::testing::WithParamInterface<CVerdictRow> {};

TEST_P(QuizVerdictTest, TextSoundAndResultFollowTruthAndAnswer) {
    const CVerdictRow row = GetParam();
    const CFrage& question = row.truth ? trueStatement : falseStatement;
    const CUrteil verdict = JudgeAnswer(doc, question, row.answer);
    EXPECT_EQ(verdict.right, row.right);
    EXPECT_EQ(verdict.offset, row.offset);
    // The verdict text is the offset's text, then CR LF CR LF and the explanation; a true
    // statement answered Ja, for example, gives LoadText(76) followed by the sentence about the
    // two halves of the city.
    const std::string expected =
        doc.LoadText(row.offset) + (row.withExplanation ? "\r\n\r\n" + question.rightAnswer : "");
    EXPECT_EQ(verdict.text, expected);
    EXPECT_EQ(verdict.sound, row.right ? EKlang::Right : EKlang::Wrong);
}

// The answer is right exactly when it matches the truth, Ja on true and Nein on false, and each of
// the four pairs has its own offset from 76 to 79.
INSTANTIATE_TEST_SUITE_P(AllFour, QuizVerdictTest,
                         ::testing::Values(CVerdictRow{true, EAntwort::Ja, true, 76, true},
                                           CVerdictRow{false, EAntwort::Ja, false, 78, true},
                                           CVerdictRow{true, EAntwort::Nein, false, 79, true},
                                           CVerdictRow{false, EAntwort::Nein, true, 77, true}));

// A true statement without an explanation ends with the verdict, not with an empty line; a
// false one keeps its empty line, as the verdict 77 leads into the right fact.
TEST_F(QuizTest, EmptyExplanationAddsNothingOnlyAfterTrueStatements) {
    for (EAntwort answer : {EAntwort::Ja, EAntwort::Nein}) {
        const CUrteil onTrue = JudgeAnswer(doc, CFrage{"Basel liegt am Rhein.", true, ""}, answer);
        EXPECT_EQ(onTrue.text, doc.LoadText(onTrue.offset));
        const CUrteil onFalse = JudgeAnswer(doc, CFrage{"Basel liegt am Main.", false, ""}, answer);
        EXPECT_EQ(onFalse.text, doc.LoadText(onFalse.offset) + "\r\n\r\n");
    }
}

TEST_F(QuizTest, RightNeinKeepsTheBlankBeforeTheEmptyLine) {
    const CUrteil verdict = JudgeAnswer(doc, falseStatement, EAntwort::Nein);
    // The search string pins the joint itself: the verdict keeps its trailing blank after "Klar:"
    // and is followed directly by the empty line and the explanation, so none of these may be
    // trimmed.
    EXPECT_NE(verdict.text.find("Klar: \r\n\r\nDie Erde"), std::string::npos);
}

TEST_F(QuizTest, NoSoundInAnyBranchWhenSoundIsOff) {
    // With sound off, the sound is an empty optional in all four pairs, not a Right or a Wrong
    // sound.
    doc.soundOn = false;
    for (const CFrage& q : {trueStatement, falseStatement})
        for (EAntwort a : {EAntwort::Ja, EAntwort::Nein})
            EXPECT_FALSE(JudgeAnswer(doc, q, a).sound.has_value());
}

TEST_F(QuizTest, EnglishGameGivesEnglishPraiseThenTheExplanation) {
    CKontorixDoc english(CDokumentStart{{}, {}, kEnglish, true, 7});
    OpenDocument(english);
    const CFrage statement{"The Rhine flows through Basel.", true,
                           "It splits the city into Greater and Lesser Basel."};
    const CUrteil verdict = JudgeAnswer(english, statement, EAntwort::Ja);
    // The English verdict text holds its own LF-only line breaks, while the join to the
    // explanation is still CR LF.
    EXPECT_EQ(verdict.text, "Great, that's true! But be honest: that was a guess, wasn't it....\n\n"
                            "Either way, the knowledge bonus is yours.\r\n\r\n"
                            "It splits the city into Greater and Lesser Basel.");
}

TEST_F(QuizTest, DialogShowsStatementUntilTheFirstAnswerOnly) {
    // Before any answer, Text shows the statement; after the first answer it shows the verdict
    // with the explanation, and later presses return that first verdict.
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
    // Result is false when Answer was never called.
    EXPECT_FALSE(quiz.Result());
}

// A question file that cannot be read gives an empty statement that counts as true.
TEST_F(QuizTest, UnreadableQuestionFileMakesJaRight) {
    // CFrage{} is the value for the unreadable file; Ja gets offset 76, the same as Ja on a true
    // statement.
    CQuiz quiz(doc, CFrage{});
    EXPECT_EQ(quiz.Text(), "");
    const CUrteil& verdict = quiz.Answer(EAntwort::Ja);
    EXPECT_EQ(verdict.offset, 76);
    EXPECT_TRUE(quiz.Result());
}

} // namespace
