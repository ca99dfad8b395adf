#include "TestWindow.h"
#include "core/texts/Fenster.h"
#include "ui/app/SpracheDlg.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

// The person picks English in the language dialog; the game says only that the change
// takes full effect at the next start, and the players get the English questions.
TEST(LanguageCommandTest, ChoosingEnglishAsksOnlyForARestart) {
    CTestWindow w;
    w.doc.players[1].questionFile = "Eigene.kxf";
    w.answers.onDialog = [](QDialog* dialog) {
        if (!dynamic_cast<CSpracheDlg*>(dialog))
            return false;
        const auto choices = dialog->findChildren<QRadioButton*>();
        if (choices.size() != 2)
            return false;
        choices[1]->setChecked(true);
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        return true;
    };
    w.Frame().Run(EBefehl::Language);

    EXPECT_EQ(w.answers.Count<CSpracheDlg>(), 1);
    EXPECT_EQ(w.answers.Messages(), std::vector<QString>{QString::fromStdString(
                                        LoadText(kGerman, kOffsetLanguageChanged))});
    EXPECT_EQ(w.doc.languageBase, kEnglish);
    for (const auto& p : w.doc.players)
        EXPECT_EQ(p.questionFile, "Questions.kxf");
}

} // namespace
