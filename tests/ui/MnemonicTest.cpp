/*
 * Checks that Alt keys do not clash, both in the main window's menus and among a dialog's
 * controls, and checks how Mnemonic reads the key from a text. ExpectDistinctKeys walks the menu
 * bar's actions and calls itself for each submenu with a new map. A key therefore only has to be
 * unique among the items of one menu. The menu test saves a game first, so that the recent-games
 * list has an entry, and then builds a frame in each language.
 */
#include "DialogCheck.h"
#include "TestWindow.h"

#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <map>

namespace {

// The menu bar's titles, and the items of every menu and submenu: each Alt key reaches one.
void ExpectDistinctKeys(const QList<QAction*>& actions, const QString& where) {
    // taken maps each key to the first text that uses it. On a repeat, emplace returns false and
    // an iterator to that earlier text, which the failure message names.
    std::map<QChar, QString> taken;
    for (const QAction* action : actions) {
        // Separators and hidden items cannot be reached by a key, so they are not required to have
        // one and do not claim one.
        if (action->isSeparator() || !action->isVisible())
            continue;
        const QString text = action->text();
        EXPECT_FALSE(Mnemonic(text).isNull())
            << '"' << text.toStdString() << "\" in " << where.toStdString() << " has no key";
        if (!Mnemonic(text).isNull()) {
            const auto [it, fresh] = taken.emplace(Mnemonic(text), text);
            EXPECT_TRUE(fresh) << '"' << text.toStdString() << "\" and \""
                               << it->second.toStdString() << "\" share a key in "
                               << where.toStdString();
        }
        // A submenu gets its own call and its own map, with its item's text as the place named in
        // failure messages.
        if (action->menu())
            ExpectDistinctKeys(action->menu()->actions(), action->text());
    }
}

class MnemonicTest : public ::testing::TestWithParam<int> {};

TEST_P(MnemonicTest, NoTwoItemsOfOneMenuShareAKey) {
    CTestWindow w;
    // A game saved, so the recent games have an entry too.
    w.Frame().SetFileChooser([&](bool) { return w.Folder() / "Partie.kxs"; });
    w.Frame().Run(EBefehl::Save);
    w.doc.languageBase = GetParam();
    // A new frame is built after languageBase is set, and its menu bar is the one checked.
    CMainFrame frame(w.doc, w.engine, w.ui, w.settings,
                     w.doc.ConfigPath(CProgrammeinstellungen::kFileName), true);
    ExpectDistinctKeys(frame.menuBar()->actions(), QStringLiteral("the menu bar"));
    for (QAction* title : frame.menuBar()->actions())
        if (QMenu* menu = title->menu()) {
            SaveScreenshot(*menu, QStringLiteral("menu-") + title->text().remove('&'), w.doc);
            // Each menu is hidden after its screenshot so it does not stay open while the next one
            // is captured.
            menu->hide();
        }
    w.doc.languageBase = kGerman;
}

INSTANTIATE_TEST_SUITE_P(Languages, MnemonicTest, kBothLanguages, LanguageName);

TEST(MnemonicTest, TheKeyIsTheLetterAfterASingleAmpersand) {
    // Mnemonic returns the lower-case letter after an ampersand, so "&Tempo" gives 't'. A doubled
    // "&&" is a literal ampersand: "Kauf && &Verkauf" gives 'v', and "A && B" gives none.
    EXPECT_EQ(Mnemonic(QStringLiteral("S&tatusleiste")), QChar('t'));
    EXPECT_EQ(Mnemonic(QStringLiteral("&Tempo")), QChar('t'));
    EXPECT_EQ(Mnemonic(QStringLiteral("Kauf && &Verkauf")), QChar('v'));
    EXPECT_TRUE(Mnemonic(QStringLiteral("Ohne")).isNull());
    EXPECT_TRUE(Mnemonic(QStringLiteral("A && B")).isNull());
}

TEST(MnemonicTest, TheDialogCheckFindsTwoControlsSharingAKey) {
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QPushButton(QStringLiteral("&Kaufen")));
    auto* other = new QPushButton(QStringLiteral("&Kein Kauf"));
    layout->addWidget(other);
    // "&Kaufen" and "&Kein Kauf" both take k, so the check must report a non-fatal failure naming
    // Alt+k. Once the second button is hidden, the same dialog passes.
    EXPECT_NONFATAL_FAILURE(ExpectDistinctMnemonics(dialog), "share Alt+k");
    other->hide();
    ExpectDistinctMnemonics(dialog);
}

} // namespace
