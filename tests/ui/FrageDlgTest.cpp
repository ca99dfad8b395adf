/*
 * Tests the quiz dialog, which shows a statement and waits for a yes or no answer, once per
 * language. The fixture sets the document's language base from the parameter before a test builds
 * its dialog. TrueStatement gives a statement in that language, and Button finds an answer button
 * by its caption from the text table, so neither test spells out a caption. One test checks that
 * keys cannot answer and that Return then closes the verdict; the other checks the verdict text,
 * the hidden buttons, the layout and the texts after a right answer.
 */
#include "ui/dialogs/FrageDlg.h"

#include "DialogCheck.h"
#include "TestWindow.h"
#include "core/texts/Fenster.h"
#include "core/texts/Sonderfelder.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Compares the whole caption and returns nullptr when no button carries it, so callers assert
// before clicking.
QPushButton* Button(QWidget& dialog, const CKontorixDoc& doc, int offset) {
    const QString caption = QString::fromStdString(doc.LoadText(offset));
    for (auto* button : dialog.findChildren<QPushButton*>())
        if (button->text() == caption)
            return button;
    return nullptr;
}

// A true statement with its explanation, in the language of the game.
CFrage TrueStatement(int languageBase) {
    // Any base other than kEnglish gets the German statement.
    if (languageBase == kEnglish)
        return {"The Danube flows into the Black Sea.", true,
                "It rises in the Black Forest and ends in a wide delta between Romania and "
                "Ukraine."};
    return {"Die Donau mündet ins Schwarze Meer.", true,
            "Sie entspringt im Schwarzwald und endet in einem großen Delta zwischen Rumänien "
            "und der Ukraine."};
}

class FrageDlgTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override { w.doc.languageBase = GetParam(); }

    CTestWindow w;
};

// Either answer counts, so no key answers by itself: not Enter, and not Space, the roll key a
// player may still have under his finger. After the answer Enter closes the verdict.
TEST_P(FrageDlgTest, NoKeyAnswersUntilAButtonIsChosen) {
    CFrageDlg dialog(w.doc, TrueStatement(GetParam()), w.ui);
    dialog.show();
    dialog.activateWindow();
    // Waits for activation so the key clicks below reach the focused widget rather than going
    // nowhere.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    for (auto* button : dialog.findChildren<QPushButton*>())
        EXPECT_FALSE(button->isDefault()) << button->text().toStdString();
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space})
        QTest::keyClick(dialog.focusWidget(), key);
    EXPECT_TRUE(dialog.isVisible());
    QPushButton* yes = Button(dialog, w.doc, kOffsetAnswerYes);
    ASSERT_NE(yes, nullptr);
    // The yes button is hidden once an answer is given, so still seeing it means none of the three
    // keys answered.
    EXPECT_TRUE(yes->isVisible()) << "answered by a key";

    yes->click();
    EXPECT_TRUE(dialog.Right());
    QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_P(FrageDlgTest, RightAnswerToATrueStatementShowsPraiseThenExplanation) {
    const CFrage question = TrueStatement(GetParam());
    CFrageDlg dialog(w.doc, question, w.ui);
    dialog.show();
    auto* text = dialog.findChild<QPlainTextEdit*>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->toPlainText().toStdString(), question.statement);
    QPushButton* yes = Button(dialog, w.doc, kOffsetAnswerYes);
    ASSERT_NE(yes, nullptr);
    yes->click();

    EXPECT_TRUE(dialog.Right());
    const QString shown = text->toPlainText();
    const QString praise = QString::fromStdString(w.doc.LoadText(kOffsetRightAfterYes));
    // Compares only the first 20 characters of the praise loaded from the table.
    EXPECT_TRUE(shown.startsWith(praise.left(20))) << shown.toStdString();
    // One empty line between the praise and the explanation, which closes the text.
    EXPECT_TRUE(shown.endsWith("\n\n" + QString::fromStdString(question.rightAnswer)))
        << shown.toStdString();
    EXPECT_FALSE(yes->isVisible());
    ExpectLayoutFits(dialog);
    ExpectTextsFromTable(dialog, w.doc);
    SaveScreenshot(dialog, QStringLiteral("quiz-true-right"), w.doc);
}

INSTANTIATE_TEST_SUITE_P(Languages, FrageDlgTest, kBothLanguages, LanguageName);

} // namespace
