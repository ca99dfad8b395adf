/*
 * Tests the five-tab settings sheet: the help topic each page sets, the values the pages show from
 * the document, the range checks on the rules page, and what OK, Cancel and the colour and font
 * choosers write. The fixture shows a sheet over a test window, and GoTo switches tabs. Leaving a
 * page checks and writes that page's entries, so a bad entry is refused and its page stays
 * current. Dialogs the sheet opens are answered through the test window's onDialog hook. The
 * command tests run the sheet through the frame, including the abort question asked while a game
 * is running.
 */
#include "ui/settings/MyPropertySheet.h"

#include "DialogCheck.h"
#include "TestWindow.h"
#include "core/texts/Einstellungen.h"
#include "core/texts/Fenster.h"
#include "files/Konfiguration.h"
#include "files/Textdatei.h"
#include "ui/settings/FarbenPage.h"
#include "ui/settings/Seite.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFontDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Loads a text from the document's text table by its offset, for captions that differ by language.
QString Table(const CKontorixDoc& doc, int offset) {
    return QString::fromStdString(doc.LoadText(offset));
}

// Returns the first child of type Widget whose text matches exactly. If none matches, it records a
// non-fatal failure and returns null.
template <typename Widget> Widget* ByText(QWidget& parent, const QString& text) {
    for (auto* w : parent.findChildren<Widget*>())
        if (w->text() == text)
            return w;
    ADD_FAILURE() << "nothing shows " << text.toStdString();
    return nullptr;
}

// The sheet shown on its own beside the window, which answers its message boxes.
class MyPropertySheetTest : public ::testing::Test {
protected:
    // The sheet is shown at once, so tab changes in the tests run the same page switching a user
    // would trigger.
    MyPropertySheetTest() : sheet(w.doc, w.ui, w.settings) { sheet.show(); }

    // The tab index is taken as the ESeite value; the first test checks this tab order by title.
    void GoTo(ESeite page) { sheet.Tabs()->setCurrentIndex(static_cast<int>(page)); }
    ESeite Current() const { return static_cast<ESeite>(sheet.Tabs()->currentIndex()); }
    QLineEdit* Field(ESeite page, int index) { return sheet.Page(page)->Field(index); }
    // The OK button is found by its caption from the text table, so the helper works in either
    // language.
    void Ok() { Button(sheet, Table(w.doc, kOffsetOk))->click(); }

    CTestWindow w;
    CMyPropertySheet sheet;
};

TEST_F(MyPropertySheetTest, OpensOnTheFirstPageWithItsHelpTopic) {
    EXPECT_EQ(sheet.windowTitle(), QStringLiteral("Regeln und Einstellungen"));
    const QStringList titles{QStringLiteral("Einstellungen"), QStringLiteral("Vorgaben"),
                             QStringLiteral("Kasino"), QStringLiteral("Farben"),
                             QStringLiteral("Sound")};
    ASSERT_EQ(sheet.Tabs()->count(), titles.size());
    for (int i = 0; i < titles.size(); ++i)
        EXPECT_EQ(sheet.Tabs()->tabText(i), titles[i]);
    EXPECT_EQ(Current(), ESeite::Einstellungen);
    EXPECT_EQ(w.doc.helpContext, 105);
    EXPECT_TRUE(Button(sheet, QStringLiteral("&OK"))->isDefault());
    EXPECT_NE(Button(sheet, QStringLiteral("&Abbrechen")), nullptr);
}

TEST_F(MyPropertySheetTest, EachPageHoldsItsHelpTopicAndClosingGivesTheOldOneBack) {
    // Each tab switch sets the document's help topic to that page's topic. The last entry returns
    // to the first page and its topic, 105.
    const std::pair<ESeite, int> topics[] = {{ESeite::Regeln, 116},
                                             {ESeite::Kasino, 112},
                                             {ESeite::Farben, 106},
                                             {ESeite::Sound, 122},
                                             {ESeite::Einstellungen, 105}};
    for (const auto& [page, topic] : topics) {
        GoTo(page);
        EXPECT_EQ(w.doc.helpContext, topic);
    }
    {
        // A second sheet is built while the topic is 7. Leaving the inner scope destroys that
        // sheet, and the topic must be 7 again afterwards.
        w.doc.helpContext = 7;
        CMyPropertySheet another(w.doc, w.ui, w.settings);
        EXPECT_EQ(w.doc.helpContext, 105);
    }
    EXPECT_EQ(w.doc.helpContext, 7);
}

TEST_F(MyPropertySheetTest, PagesShowTheGamesValuesWhenFirstShown) {
    // These values are set after the fixture has already built and shown the sheet, so each page
    // must read them when it is first shown, not when it is constructed.
    w.doc.knowledgeBonus = 4321;
    w.doc.roundsAfterTripleDoubles = 5;
    w.doc.players[0].wealthCap = 777777;
    // cardValues[7] appears in casino field 7. diceBankSetting 3 appears as the bank-rolls-twice
    // box ticked, and boardPattern 4 as the Himmlisch radio button.
    w.doc.cardValues[7] = 11;
    w.doc.diceBankSetting = 3;
    w.doc.boardPattern = 4;
    GoTo(ESeite::Regeln);
    EXPECT_EQ(Field(ESeite::Regeln, CRegelSeite::KnowledgeBonus)->text(), QStringLiteral("4321"));
    EXPECT_EQ(Field(ESeite::Regeln, CRegelSeite::TripleDoublesRounds)->text(), QStringLiteral("5"));
    EXPECT_EQ(Field(ESeite::Regeln, CRegelSeite::WealthCap)->text(), QStringLiteral("777777"));
    GoTo(ESeite::Kasino);
    EXPECT_EQ(Field(ESeite::Kasino, 7)->text(), QStringLiteral("11"));
    EXPECT_TRUE(ByText<QCheckBox>(sheet, Table(w.doc, kOffsetBankRollsTwice))->isChecked());
    EXPECT_TRUE(ByText<QLabel>(sheet, QStringLiteral("Taler"))->isVisible());
    GoTo(ESeite::Farben);
    EXPECT_TRUE(ByText<QRadioButton>(sheet, QStringLiteral("Himmlisch"))->isChecked());
}

// The arrows keep to the field's range; typing is what the check is for.
TEST_F(MyPropertySheetTest, TheArrowsOfTheTripleDoublesFieldStopAtNine) {
    // From 8, three Up presses stop at 9, and twelve Down presses stop at 1.
    w.doc.roundsAfterTripleDoubles = 8;
    GoTo(ESeite::Regeln);
    QLineEdit* rounds = Field(ESeite::Regeln, CRegelSeite::TripleDoublesRounds);
    rounds->setFocus();
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(rounds, Qt::Key_Up);
    EXPECT_EQ(rounds->text(), QStringLiteral("9"));
    for (int i = 0; i < 12; ++i)
        QTest::keyClick(rounds, Qt::Key_Down);
    EXPECT_EQ(rounds->text(), QStringLiteral("1"));
}

// One entry the rules page must refuse: the case name, the field index on the page, the text
// typed, and the message expected.
struct CRefusal {
    const char* name;
    int field;
    const char* text;
    const char* message;
};

class RegelRefusalTest : public MyPropertySheetTest,
                         public ::testing::WithParamInterface<CRefusal> {};

// A refused number keeps the page, names the field and writes nothing of the page, though
// another value on it was changed too.
TEST_P(RegelRefusalTest, KeepsThePageAndWritesNothing) {
    const CRefusal& r = GetParam();
    GoTo(ESeite::Regeln);
    // The bonus and the disasters switch are remembered and then both changed on the page. The
    // later checks can then show that no part of the page was written.
    const int bonus = w.doc.knowledgeBonus;
    const bool disasters = w.doc.disastersOn;
    Field(ESeite::Regeln, CRegelSeite::KnowledgeBonus)->setText(QStringLiteral("12345"));
    // The switch at offset kOffsetFirstFunctionSwitch + 2 is the one this test pairs with
    // disastersOn; it is flipped from its current state.
    ByText<QCheckBox>(sheet, Table(w.doc, kOffsetFirstFunctionSwitch + 2))->setChecked(!disasters);
    QLineEdit* field = Field(ESeite::Regeln, r.field);
    // selectAll followed by insert replaces the whole text the way typing over it would; the empty
    // case simply deletes the text.
    field->selectAll();
    field->insert(QString::fromUtf8(r.text));

    // Leaving the page is what runs the checks.
    GoTo(ESeite::Kasino);

    EXPECT_EQ(w.answers.Messages(), std::vector<QString>{QString::fromUtf8(r.message)});
    EXPECT_EQ(Current(), ESeite::Regeln);
    EXPECT_EQ(w.doc.helpContext, 116);
    // A field with arrows takes the focus for its text.
    QWidget* focused = sheet.focusWidget();
    EXPECT_TRUE(focused == field || focused == field->parentWidget());
    EXPECT_EQ(field->selectedText(), field->text());
    EXPECT_EQ(w.doc.knowledgeBonus, bonus);
    EXPECT_EQ(w.doc.disastersOn, disasters);

    // OK runs the same check again: a second message appears, the sheet stays open and the bonus
    // is still not written.
    Ok();
    EXPECT_EQ(w.answers.Messages().size(), 2u);
    EXPECT_TRUE(sheet.isVisible());
    EXPECT_EQ(w.doc.knowledgeBonus, bonus);
}

// The range messages give 1 to 9 rounds, 0 to 30 shops, 0 to 20 interest and 50000 to 2147483647
// for the cap. So 2147483648 gets the cap's range message, while letters, empty text and a spaced
// number get the plain whole-number message.
INSTANTIATE_TEST_SUITE_P(
    Entries, RegelRefusalTest,
    ::testing::Values(
        CRefusal{"TripleDoublesTen", CRegelSeite::TripleDoublesRounds, "10",
                 "Geben Sie bitte eine ganze Zahl zwischen 1 und 9 ein."},
        CRefusal{"ShopsThirtyOne", CRegelSeite::ShopsBeforeBuilding, "31",
                 "Geben Sie bitte eine ganze Zahl zwischen 0 und 30 ein."},
        CRefusal{"InterestAboveTwenty", CRegelSeite::DepositInterest, "21",
                 "Geben Sie bitte eine ganze Zahl zwischen 0 und 20 ein."},
        CRefusal{"NegativeInterest", CRegelSeite::DepositInterest, "-1",
                 "Geben Sie bitte eine ganze Zahl zwischen 0 und 20 ein."},
        CRefusal{"PastedText", CRegelSeite::WarningsPrice, "fünf Taler",
                 "Geben Sie bitte eine ganze Zahl ein."},
        CRefusal{"Empty", CRegelSeite::InsuranceFactor, "", "Geben Sie bitte eine ganze Zahl ein."},
        CRefusal{"SpaceInside", CRegelSeite::LargestDisaster, "10 000",
                 "Geben Sie bitte eine ganze Zahl ein."},
        CRefusal{"Beyond32Bits", CRegelSeite::WealthCap, "2147483648",
                 "Geben Sie bitte eine ganze Zahl zwischen 50000 und 2147483647 ein."},
        CRefusal{"CapTooLow", CRegelSeite::WealthCap, "49999",
                 "Geben Sie bitte eine ganze Zahl zwischen 50000 und 2147483647 ein."}),
    [](const auto& row) { return std::string(row.param.name); });

// Leaving the rules page writes its values, so a later Cancel does not undo them, and the one cap
// field sets wealthCap for every player. The stake typed on the casino page, which was never left,
// stays at 2000.
TEST_F(MyPropertySheetTest, AValueLeftOnAPageStaysInTheGameAfterCancel) {
    GoTo(ESeite::Regeln);
    Field(ESeite::Regeln, CRegelSeite::KnowledgeBonus)->setText(QStringLiteral("4500"));
    Field(ESeite::Regeln, CRegelSeite::WealthCap)->setText(QStringLiteral("50000"));
    GoTo(ESeite::Kasino);
    EXPECT_TRUE(w.answers.Messages().empty());
    EXPECT_EQ(Current(), ESeite::Kasino);
    Field(ESeite::Kasino, CKasinoSeite::kStakeField)->setText(QStringLiteral("999"));
    sheet.reject();
    EXPECT_EQ(w.doc.knowledgeBonus, 4500);
    for (const auto& p : w.doc.players)
        EXPECT_EQ(p.wealthCap, 50000);
    EXPECT_EQ(w.doc.defaultStake, 2000) << "the casino page was never left";
}

// OK writes the active page without leaving it first: card value 21, stake 750, and the ticked
// bank box as diceBankSetting 3.
TEST_F(MyPropertySheetTest, OkTakesTheActivePage) {
    GoTo(ESeite::Kasino);
    Field(ESeite::Kasino, 0)->setText(QStringLiteral("21"));
    Field(ESeite::Kasino, CKasinoSeite::kStakeField)->setText(QStringLiteral("750"));
    ByText<QCheckBox>(sheet, Table(w.doc, kOffsetBankRollsTwice))->setChecked(true);
    Ok();
    EXPECT_FALSE(sheet.isVisible());
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
    EXPECT_EQ(w.doc.cardValues[0], 21);
    EXPECT_EQ(w.doc.defaultStake, 750);
    EXPECT_EQ(w.doc.diceBankSetting, 3);
}

// The sound page has a combo box of board fields and one file edit. A file typed for the shown
// field is stored when another field is selected, and OK stores the file still shown.
TEST_F(MyPropertySheetTest, AFieldsSoundGoesToItWhenAnotherFieldIsSelected) {
    GoTo(ESeite::Sound);
    auto* fields = sheet.findChild<QComboBox*>();
    ASSERT_EQ(fields->count(), kFieldCount);
    EXPECT_EQ(fields->itemText(1), QStringLiteral("Adler-Apotheke"));
    // The first edit showing field 0's sound is taken as the file edit; the !file test keeps the
    // first match.
    QLineEdit* file = nullptr;
    for (auto* edit : sheet.Page(ESeite::Sound)->findChildren<QLineEdit*>())
        if (edit->text() == QString::fromStdString(w.doc.fieldSounds[0]) && !file)
            file = edit;
    ASSERT_NE(file, nullptr);
    fields->setCurrentIndex(5);
    EXPECT_EQ(file->text(), QString::fromStdString(w.doc.fieldSounds[5]));
    file->setText(QStringLiteral("/tmp/Kasse.wav"));
    fields->setCurrentIndex(6);
    EXPECT_EQ(w.doc.fieldSounds[5], "/tmp/Kasse.wav");
    file->setText(QStringLiteral("Glocke.wav"));
    // The first slider is checked as the sound volume and the second as the music volume.
    sheet.findChildren<QSlider*>().at(0)->setValue(40);
    sheet.findChildren<QSlider*>().at(1)->setValue(0);
    Ok();
    EXPECT_EQ(w.doc.fieldSounds[6], "Glocke.wav");
    EXPECT_EQ(w.settings.SoundVolume(), 40);
    EXPECT_EQ(w.settings.MusicVolume(), 0);
}

// A colour is kept and written at once, even when the sheet is cancelled afterwards.
TEST_F(MyPropertySheetTest, AChosenColourIsWrittenAtOnce) {
    GoTo(ESeite::Farben);
    QColor startColour;
    // The hook acts only on the colour dialog. It records the colour the dialog opened with and
    // accepts 10, 20, 30.
    w.answers.onDialog = [&](QDialog* d) {
        auto* chooser = qobject_cast<QColorDialog*>(d);
        if (!chooser)
            return false;
        startColour = chooser->currentColor();
        chooser->setCurrentColor(QColor(10, 20, 30));
        chooser->accept();
        return true;
    };
    // Index 2 picks the third Ändern button on the colours page, the one whose swatch is
    // EFarbe::DiceGame.
    Button(*sheet.Page(ESeite::Farben), QStringLiteral("Ändern"), 2)->click();
    EXPECT_EQ(startColour, QColor(Qt::black));
    EXPECT_EQ(w.doc.diceGameColour, (CFarbe{10, 20, 30}));
    auto* page = static_cast<CFarbenPage*>(sheet.Page(ESeite::Farben));
    EXPECT_EQ(page->Swatch(EFarbe::DiceGame)->palette().color(QPalette::Window),
              QColor(10, 20, 30));
    sheet.reject();

    // A new document opened over the same configuration folder reads the file back, so the colour
    // must have been written before the Cancel.
    CKontorixDoc reread(CDokumentStart{w.doc.configDir, {}, kGerman, true, 1});
    ASSERT_EQ(OpenDocument(reread).outcome, EKonfiguration::Read);
    EXPECT_EQ(reread.diceGameColour, (CFarbe{10, 20, 30}));
}

TEST_F(MyPropertySheetTest, TheFontChooserSetsTheMessageFontAtOnce) {
    QFont preset;
    QFont chosen;
    // Font sizes are stored in tenths of a point: 90 opens the chooser at 9.0 points, and 12
    // points come back as 120. italic 1 opens the chooser with italic set.
    w.doc.messageFont = {"Sans Serif", 90, 400, 1};
    w.answers.onDialog = [&](QDialog* d) {
        auto* chooser = qobject_cast<QFontDialog*>(d);
        if (!chooser)
            return false;
        preset = chooser->currentFont();
        QFont font = chooser->currentFont();
        font.setPointSize(12);
        font.setItalic(false);
        chooser->setCurrentFont(font);
        static_cast<QDialog*>(chooser)->accept();
        chosen = chooser->selectedFont();
        return true;
    };
    Button(*sheet.Page(ESeite::Einstellungen), QStringLiteral("Ändern"))->click();
    EXPECT_DOUBLE_EQ(preset.pointSizeF(), 9.0);
    EXPECT_TRUE(preset.italic());
    EXPECT_EQ(w.doc.messageFont.face, chosen.family().toStdString());
    EXPECT_EQ(w.doc.messageFont.size, 120);
    EXPECT_EQ(w.doc.messageFont.weight, chosen.weight());
    EXPECT_EQ(w.doc.messageFont.italic, 0);
    // The chosen face name appears in a line edit on the page.
    EXPECT_NE(ByText<QLineEdit>(sheet, QString::fromStdString(w.doc.messageFont.face)), nullptr);
    sheet.reject();
    EXPECT_EQ(w.doc.messageFont.size, 120) << "kept though the sheet was cancelled";
}

class SheetLanguageTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override { w.doc.languageBase = GetParam(); }

    CTestWindow w;
};

TEST_P(SheetLanguageTest, EveryPageFitsInItsLanguage) {
    CMyPropertySheet sheet(w.doc, w.ui, w.settings);
    const char* names[] = {"settings-general", "settings-rules", "settings-casino",
                           "settings-colours", "settings-sound"};
    // The kSettingsPages tabs are shown in turn. Each is checked for fit and texts and saved under
    // the screenshot name with the same index in names.
    for (int i = 0; i < kSettingsPages; ++i) {
        sheet.Tabs()->setCurrentIndex(i);
        ExpectLayoutFits(sheet);
        QStringList values{QString::fromStdString(w.doc.messageFont.face)};
        ExpectTextsFromTable(sheet, w.doc, values);
        SaveScreenshot(sheet, QString::fromUtf8(names[i]), w.doc);
    }
    // The currency word beside the stake belongs to the German game only.
    sheet.Tabs()->setCurrentIndex(static_cast<int>(ESeite::Kasino));
    // A label counts only if it is visible and reads exactly "Taler", so a hidden one does not
    // make the check pass.
    bool currencyShown = false;
    for (auto* label : sheet.findChildren<QLabel*>())
        currencyShown |= label->isVisible() && label->text() == QStringLiteral("Taler");
    EXPECT_EQ(currencyShown, GetParam() == kGerman);
}

INSTANTIATE_TEST_SUITE_P(Languages, SheetLanguageTest, kBothLanguages, LanguageName);

// Through the window: the command ends a running game first, and OK applies at once.
class SettingsCommandTest : public ::testing::Test {
protected:
    CTestWindow w;
};

TEST_F(SettingsCommandTest, NoToTheAbortQuestionLeavesTheGame) {
    // With a game running, answering No to the abort question must open no sheet and leave the
    // state exactly as WholeState recorded it; FirstDifference finds no change.
    w.Roll();
    const auto before = w.WholeState();
    w.answers.replies = {QMessageBox::No};
    w.Frame().Run(EBefehl::Settings);
    EXPECT_EQ(w.answers.Messages(), std::vector<QString>{kAbortQuestion});
    EXPECT_EQ(w.answers.Count<CMyPropertySheet>(), 0);
    EXPECT_EQ(FirstDifference(before, w.WholeState()), std::nullopt);
}

// Through the frame, OK applies both the rules page and the colours page: Recycling is checked as
// boardPattern 5, and the new bonus must be found among the configuration file's lines.
TEST_F(SettingsCommandTest, OkStoresTheValuesAndShowsTheNewPattern) {
    EXPECT_TRUE(w.Frame().Action(EBefehl::Settings)->isEnabled());
    w.doc.boardPattern = 1;
    w.answers.onDialog = [&](QDialog* d) {
        auto* sheet = dynamic_cast<CMyPropertySheet*>(d);
        if (!sheet)
            return false;
        // The rules tab is made current before its field is edited.
        sheet->Tabs()->setCurrentIndex(static_cast<int>(ESeite::Regeln));
        sheet->Page(ESeite::Regeln)
            ->Field(CRegelSeite::KnowledgeBonus)
            ->setText(QStringLiteral("4400"));
        sheet->Tabs()->setCurrentIndex(static_cast<int>(ESeite::Farben));
        for (auto* radio : sheet->findChildren<QRadioButton*>())
            if (radio->text() == QStringLiteral("Recycling"))
                radio->setChecked(true);
        sheet->accept();
        return true;
    };
    w.Frame().Run(EBefehl::Settings);
    ASSERT_EQ(w.answers.Count<CMyPropertySheet>(), 1);
    EXPECT_EQ(w.doc.knowledgeBonus, 4400);
    EXPECT_EQ(w.doc.boardPattern, 5);
    const auto read = ReadTextLines(w.doc.ConfigPath(w.doc.configFile), kConfigurationBytes);
    ASSERT_TRUE(read) << read.error;
    const auto& lines = read.lines;
    EXPECT_NE(std::find(lines.begin(), lines.end(), "4400"), lines.end());
}

} // namespace
