#include "TestWindow.h"
#include "core/texts/Fenster.h"
#include "core/texts/Spielzug.h"
#include "ui/app/SpracheDlg.h"
#include "ui/board/KontorixView.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QToolBar>
#include <filesystem>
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

// Every text of the menu bar, its menus and submenus, and of the tool bars, in order.
QStringList MenuTexts(const QList<QAction*>& actions) {
    QStringList texts;
    for (const QAction* action : actions) {
        if (action->isSeparator())
            continue;
        texts << action->text() << action->statusTip() << action->toolTip();
        if (action->menu())
            texts << MenuTexts(action->menu()->actions());
    }
    return texts;
}

QStringList WindowTexts(CMainFrame& frame) {
    QStringList texts = MenuTexts(frame.menuBar()->actions());
    for (const QToolBar* bar : frame.findChildren<QToolBar*>())
        texts << bar->windowTitle() << MenuTexts(bar->actions());
    return texts << frame.windowTitle();
}

// A switch there and back leaves no menu entry, submenu, tool tip or status note in the old
// language: the window reads exactly like one started in the new language, recent games included.
TEST(LanguageCommandTest, ASwitchedWindowReadsLikeOneStartedInTheNewLanguage) {
    CTestWindow w;
    w.Frame().SetFileChooser([&](bool) { return w.Folder() / "Partie.kxs"; });
    w.Frame().Run(EBefehl::Save);
    ASSERT_TRUE(std::filesystem::exists(w.Folder() / "Partie.kxs"));
    for (const int language : {kEnglish, kGerman}) {
        w.answers.onDialog = [language](QDialog* dialog) {
            if (!dynamic_cast<CSpracheDlg*>(dialog))
                return false;
            const auto choices = dialog->findChildren<QRadioButton*>();
            if (choices.size() != 2)
                return false;
            choices[language == kEnglish ? 1 : 0]->setChecked(true);
            dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
            return true;
        };
        // The note after a double is still up when the player switches.
        w.Frame().statusBar()->showMessage(
            QString::fromStdString(LoadText(w.doc.languageBase, kOffsetRollAgain)));
        w.Frame().Run(EBefehl::Language);
        ASSERT_EQ(w.doc.languageBase, language);
        EXPECT_EQ(w.Frame().statusBar()->currentMessage(),
                  QString::fromStdString(LoadText(language, kOffsetRollAgain)));
        CMainFrame fresh(w.doc, w.engine, w.ui, w.settings,
                         w.doc.ConfigPath(CProgrammeinstellungen::kFileName), true);
        EXPECT_EQ(WindowTexts(w.Frame()), WindowTexts(fresh))
            << (language == kEnglish ? "English" : "German");
    }
}

} // namespace
