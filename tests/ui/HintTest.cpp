#include "TestWindow.h"
#include "core/Geld.h"
#include "ui/app/Befehle.h"
#include "ui/dialogs/NachrichtDlg.h"

#include <QPlainTextEdit>
#include <gtest/gtest.h>

namespace {

// The person owns the software shops (a whole chain) and has money to build or put aside,
// so the advice has real choices to weigh.
void PersonWithAChain(CTestWindow& w) {
    for (int shop : {26, 27})
        w.doc.fields[shop].owner = 0;
    w.doc.players[0].cash = 40000;
}

QString ShownText(QDialog* dialog) {
    QString text;
    for (const QPlainTextEdit* edit : dialog->findChildren<QPlainTextEdit*>())
        text += edit->toPlainText() + QLatin1Char('\n');
    return text;
}

TEST(HintTest, TheStrongPlayersAdviceIsShownAndChangesNothing) {
    CTestWindow w;
    PersonWithAChain(w);
    const auto before = w.WholeState();
    const CZufall dice = w.doc.random;
    QString shown;
    QString title;
    w.answers.onDialog = [&](QDialog* dialog) {
        shown = ShownText(dialog);
        title = dialog->windowTitle();
        return false;
    };
    w.Frame().Run(EBefehl::Hint);
    EXPECT_EQ(w.answers.Count<CNachrichtDlg>(), 1);
    EXPECT_EQ(title, QStringLiteral("Tipp"));
    // Words a player understands instead of the look-ahead's percentages. What the advice is
    // depends on how far the look-ahead got in its time, so only its form is checked.
    EXPECT_FALSE(shown.isEmpty());
    EXPECT_FALSE(shown.contains(QStringLiteral("Vorausschau"))) << shown.toStdString();
    EXPECT_EQ(FirstDifference(before, w.WholeState()), std::nullopt);
    CZufall after = w.doc.random;
    CZufall expected = dice;
    for (int draw = 0; draw < 10; ++draw)
        EXPECT_EQ(after.RandomRange(0, 5), expected.RandomRange(0, 5)) << "draw " << draw;
}

TEST(HintTest, TheActionMenuOffersTheHint) {
    bool found = false;
    for (const CMenue& menu : Menus())
        for (const auto& item : menu.items)
            found = found || (item == EBefehl::Hint && menu.englishTitle == std::string("A&ction"));
    EXPECT_TRUE(found);
    EXPECT_EQ(CommandText(EBefehl::Hint, false), QStringLiteral("Ti&pp"));
    EXPECT_EQ(CommandText(EBefehl::Hint, true), QStringLiteral("H&int"));
}

} // namespace
