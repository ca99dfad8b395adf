#include "TestWindow.h"
#include "core/texts/Fenster.h"
#include "ui/app/SpracheDlg.h"
#include "ui/board/KontorixView.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

// The person picks English in the language dialog: the menus, the title and the board follow
// at once, without a restart, and the players get the English questions.
TEST(LanguageCommandTest, ChoosingEnglishSwitchesTheWindowAtOnce) {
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
    EXPECT_TRUE(w.answers.Messages().empty());
    EXPECT_EQ(w.doc.languageBase, kEnglish);
    EXPECT_EQ(w.Frame().Action(EBefehl::Load)->text(), QStringLiteral("&Load game"));
    EXPECT_EQ(w.Frame().menuBar()->actions().value(0)->text(), QStringLiteral("&Game"));
    EXPECT_EQ(w.Frame().windowTitle(), QStringLiteral("New game - Kontorix"));
    EXPECT_EQ(w.View().RollButton()->text(), QStringLiteral("Roll"));
    for (const auto& p : w.doc.players)
        EXPECT_EQ(p.questionFile, "Questions.kxf");
}

} // namespace
