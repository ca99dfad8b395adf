/*
 * Tests the visit dialog shown when a player lands on another player's shop. In the fixture,
 * player index 1 owns shops 6, 8 and 9 with shop 8 at level 2, and player index 0 has the turn
 * standing on 8. The checks cover the opening state for each kind of visitor, the help context,
 * and the shop's sound. They also check how withdrawing from the fixed deposit or cancelling an
 * insurance inside the dialog raises the amount that can be raised while the fee stays. One test
 * drives a whole turn through the window with scripted draws and dialog answers.
 */
#include "ui/dialogs/BesuchDlg.h"

#include "DialogCheck.h"
#include "TestWindow.h"
#include "core/Buchungen.h"
#include "core/Geld.h"
#include "core/Texte.h"
#include "core/texts/Brett.h"
#include "core/texts/Versicherung.h"
#include "ui/dialogs/FestgeldDlg.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Unlike the expansion test's helper, hidden buttons count too. It returns null when no text
// matches, and the tests dereference the result directly.
QPushButton* Button(QDialog& dialog, const QString& text) {
    for (auto* button : dialog.findChildren<QPushButton*>())
        if (button->text() == text)
            return button;
    return nullptr;
}

QStringList Labels(QDialog& dialog) {
    QStringList texts;
    for (auto* label : dialog.findChildren<QLabel*>())
        texts << label->text();
    return texts;
}

// The fee first, then what can be raised.
std::pair<QLineEdit*, QLineEdit*> Amounts(QDialog& dialog) {
    // The fee-then-raisable order rests on the order findChildren returns. If an edit is missing,
    // value() yields null, so the count check reports first.
    const auto edits = dialog.findChildren<QLineEdit*>();
    EXPECT_EQ(edits.size(), 2);
    return {edits.value(0), edits.value(1)};
}

// Player 2 owns the sports shops (6, 8, 9); player 1 has the turn on field 8.
class BesuchDlgTest : public ::testing::Test {
protected:
    BesuchDlgTest() {
        for (int shop : {6, 8, 9})
            w.doc.fields[shop].owner = 1;
        // Level 2 sets the fee that the opening test compares through VisitFee(2).
        w.doc.fields[8].level = 2;
        w.doc.current = 0;
        w.engine.SendHome(0);
        w.doc.players[0].position = 8;
    }

    CSpieler& Visitor() { return w.doc.players[0]; }

    CTestWindow w;
};

struct COpeningRow {
    const char* name;
    bool computer;
    int deposit;
    bool insured; // the visitor holds an insurance of his own
    // The expected enabled states of the deposit and insurance buttons.
    bool depositButton;
    bool insuranceButton;
};

class BesuchOpeningTest : public BesuchDlgTest,
                          public ::testing::WithParamInterface<COpeningRow> {};

TEST_P(BesuchOpeningTest, ShowsTheVisitAndTheButtonsThatCanHelp) {
    const COpeningRow row = GetParam();
    Visitor().computer = row.computer;
    Visitor().fixedDeposit = row.deposit;
    Visitor().cash = 1234;
    if (row.insured) {
        for (int shop : {1, 3, 4})
            w.doc.fields[shop].owner = 0;
        // The row stops here if the insurance cannot be taken out, since the insurance button
        // check would then mean nothing.
        ASSERT_TRUE(TakeOutInsurance(w.doc, 0, 1, 2));
    }
    // Cleared first, so a value of 103 afterwards can only come from the dialog.
    w.doc.helpContext = 0;
    CBesuchDlg dialog(w.doc, 8, w.ui);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Zu Besuch!"));
    const QStringList labels = Labels(dialog);
    // The visit sentence is split over separate labels, so each part is looked for on its own.
    for (const std::string& text : {Visitor().name, std::string("besucht"), w.doc.players[1].name,
                                    std::string("in"), w.doc.FieldName(8)})
        EXPECT_TRUE(labels.contains(QString::fromStdString(text))) << text;
    const auto [fee, raisable] = Amounts(dialog);
    EXPECT_EQ(fee->text(), QString::fromStdString(w.doc.FormatMoney(w.doc.fields[8].VisitFee(2))));
    EXPECT_EQ(raisable->text(), QString::fromStdString(w.doc.FormatMoney(w.doc.Funds(0))));
    EXPECT_TRUE(fee->alignment() & Qt::AlignRight);
    EXPECT_TRUE(fee->isReadOnly());
    EXPECT_TRUE(raisable->isReadOnly());
    // Per the table, the deposit button is enabled only for a person with a deposit, and the
    // insurance button only for an insured person. A computer gets neither, even with both.
    EXPECT_EQ(Button(dialog, QStringLiteral("&Festgeld"))->isEnabled(), row.depositButton);
    EXPECT_EQ(Button(dialog, QStringLiteral("&Versicherung"))->isEnabled(), row.insuranceButton);
    EXPECT_TRUE(Button(dialog, QStringLiteral("&OK"))->isDefault());
    EXPECT_EQ(w.doc.helpContext, 103);
}

INSTANTIATE_TEST_SUITE_P(
    Visitors, BesuchOpeningTest,
    ::testing::Values(COpeningRow{"PersonWithoutDeposit", false, 0, false, false, false},
                      COpeningRow{"PersonWithDeposit", false, 5000, false, true, false},
                      COpeningRow{"PersonWithAnInsurance", false, 0, true, false, true},
                      COpeningRow{"Computer", true, 5000, true, false, false}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(BesuchDlgTest, TheHelpTopicReturnsWhenClosed) {
    w.doc.helpContext = 0;
    { CBesuchDlg dialog(w.doc, 8, w.ui); }
    EXPECT_EQ(w.doc.helpContext, 0);
}

// Records the sounds asked for.
class CSoundRecorder : public CStilleOberflaeche {
public:
    // Keeps both the file and the playFully flag so the test can check each.
    void PlayWave(const std::string& file, bool playFully) override {
        sounds.push_back({file, playFully});
    }
    std::vector<std::pair<std::string, bool>> sounds;
};

TEST_F(BesuchDlgTest, PlaysTheShopsSoundOnceShown) {
    w.doc.soundOn = true;
    w.doc.soundPlayFully = true;
    CSoundRecorder recorder;
    CBesuchDlg dialog(w.doc, 8, recorder);
    // The count is taken only after 20 ms of event processing, so a request made from the event
    // loop after construction is seen.
    QTest::qWait(20);
    ASSERT_EQ(recorder.sounds.size(), 1u);
    EXPECT_EQ(recorder.sounds[0].first, w.doc.fieldSounds[8]);
    EXPECT_TRUE(recorder.sounds[0].second);

    // With sounds limited to buying, a visit requests none, so the count stays at the first
    // dialog's 1.
    w.doc.soundOnlyWhenBuying = true;
    CBesuchDlg quiet(w.doc, 8, recorder);
    QTest::qWait(20);
    EXPECT_EQ(recorder.sounds.size(), 1u);
}

// A withdrawal from inside the visit raises the amount that can be raised by what it brings
// net of the fee; the fee to pay stays.
TEST_F(BesuchDlgTest, AWithdrawalRaisesWhatCanBeRaised) {
    Visitor().cash = 1000;
    Visitor().fixedDeposit = 5000;
    Visitor().wealth = 6000;
    w.doc.depositInterest = 5;
    CBesuchDlg dialog(w.doc, 8, w.ui);
    dialog.show();
    const auto [fee, raisable] = Amounts(dialog);
    const QString feeBefore = fee->text();
    // One Yes is queued for a message box asked during the withdrawal.
    w.answers.replies = {QMessageBox::Yes};
    w.answers.onDialog = [](QDialog* deposit) {
        const auto edits = deposit->findChildren<QLineEdit*>();
        // The third line edit of the deposit dialog takes the amount, here 2000.
        edits.value(2)->setText(QStringLiteral("2000"));
        Button(*deposit, QStringLiteral("&OK"))->click();
        return true;
    };
    Button(dialog, QStringLiteral("&Festgeld"))->click();
    EXPECT_EQ(w.answers.Count<CFestgeldDlg>(), 1);
    // 1000 in cash plus 2000 withdrawn less a fee of 300 gives 2700.
    EXPECT_EQ(raisable->text(), QStringLiteral("2700 Taler"));
    EXPECT_EQ(fee->text(), feeBefore);
    EXPECT_EQ(Visitor().fixedDeposit, 3000);
    // The deposit drops by the 2000 withdrawn while wealth stays at 6000.
    EXPECT_EQ(Visitor().wealth, 6000);
}

// Cancelling one of his insurances from inside the visit gives the visitor its premium back.
TEST_F(BesuchDlgTest, CancellingAnInsuranceRaisesWhatCanBeRaised) {
    for (int shop : {1, 3, 4})
        w.doc.fields[shop].owner = 0;
    ASSERT_TRUE(TakeOutInsurance(w.doc, 0, 1, 2));
    const long long before = w.doc.Funds(0);
    CBesuchDlg dialog(w.doc, 8, w.ui);
    dialog.show();
    w.answers.onDialog = [&](QDialog* insurance) {
        auto* insured = insurance->findChildren<QListWidget*>().value(0);
        EXPECT_EQ(insured->count(), 1);
        insured->setCurrentRow(0);
        Button(*insurance, QString::fromStdString(w.doc.LoadText(kOffsetCancelInsurance)))->click();
        Button(*insurance, QStringLiteral("&OK"))->click();
        return true;
    };
    Button(dialog, QStringLiteral("&Versicherung"))->click();
    EXPECT_FALSE(ChainInsured(w.doc, 1, 2));
    // The raisable amount grows by exactly the price of the cancelled insurance,
    // InsurancePrice(1).
    EXPECT_EQ(Amounts(dialog).second->text(),
              QString::fromStdString(w.doc.FormatMoney(before + w.doc.InsurancePrice(1))));
}

// The whole visit through the window: the person lands on a shop whose fee he cannot pay from
// cash, takes money out of his deposit inside the visit and pays in full.
TEST_F(BesuchDlgTest, APersonShortOfCashPaysFromHisDeposit) {
    w.doc.players[1].computer = false; // no computer turns after the visit
    // Disasters are turned off so none can enter the turn.
    w.doc.disastersOn = false;
    w.doc.depositInterest = 5;
    w.doc.fields[8].level = 3;
    const int fee = w.doc.fields[8].VisitFee(3);
    // Cash of fee - 1000 is positive yet short of the fee only when the fee exceeds 1000.
    ASSERT_GT(fee, 1000);
    w.engine.SendHome(0);
    w.doc.players[0].position = 3;
    Visitor().cash = fee - 1000;
    Visitor().fixedDeposit = 5000;
    Visitor().wealth = fee + 4000;
    const int ownerCash = w.doc.players[1].cash;
    const int ownerWealth = w.doc.players[1].wealth;
    // Four animation frames, then 2 and 3: from field 3 to the sports shop on 8.
    for (int frame = 0; frame < 4; ++frame)
        w.doc.random.QueueDraws({0, 1});
    w.doc.random.QueueDraws({1, 2});

    QStringList raisable;
    w.answers.replies = {QMessageBox::Yes};
    // A deposit dialog withdraws 2000. A visit dialog records the raisable amount before and after
    // opening the deposit dialog, then confirms with OK. Any other dialog gets false.
    w.answers.onDialog = [&](QDialog* dialog) {
        if (dynamic_cast<CFestgeldDlg*>(dialog)) {
            dialog->findChildren<QLineEdit*>().value(2)->setText(QStringLiteral("2000"));
            Button(*dialog, QStringLiteral("&OK"))->click();
            return true;
        }
        if (!dynamic_cast<CBesuchDlg*>(dialog))
            return false;
        raisable << Amounts(*dialog).second->text();
        Button(*dialog, QStringLiteral("&Festgeld"))->click();
        raisable << Amounts(*dialog).second->text();
        Button(*dialog, QStringLiteral("&OK"))->click();
        return true;
    };
    // The turn runs here, and the callback answers the visit and deposit dialogs as they come up.
    w.Roll();

    EXPECT_EQ(Visitor().position, 8);
    EXPECT_EQ(w.answers.Count<CBesuchDlg>(), 1);
    EXPECT_EQ(w.answers.Count<CFestgeldDlg>(), 1);
    // Before the withdrawal, fee - 1000 in cash. After it, fee - 1000 + 2000 - 300 = fee + 700.
    EXPECT_EQ(raisable, QStringList({QString::fromStdString(w.doc.FormatMoney(fee - 1000)),
                                     QString::fromStdString(w.doc.FormatMoney(fee + 700))}));
    // 2000 out of the deposit less a fee of 300, then the whole fee paid.
    EXPECT_TRUE(Visitor().inGame);
    // Paying the fee from fee + 700 leaves 700. Wealth falls from fee + 4000 by the fee alone, to
    // 4000.
    EXPECT_EQ(Visitor().cash, 700);
    EXPECT_EQ(Visitor().fixedDeposit, 3000);
    EXPECT_EQ(Visitor().wealth, 4000) << "the withdrawal fee stays in the wealth";
    // The owner gains the whole fee in both cash and wealth.
    EXPECT_EQ(w.doc.players[1].cash, ownerCash + fee);
    EXPECT_EQ(w.doc.players[1].wealth, ownerWealth + fee);
}

TEST_F(BesuchDlgTest, AComputersVisitIsShownWithoutButtons) {
    w.doc.players[1].computer = false;
    Visitor().computer = true;
    Visitor().fixedDeposit = 5000;
    // Turning this message on makes a computer's visit appear as a dialog.
    w.doc.messages[static_cast<int>(EMeldung::ComputerVisitsShop)] = true;
    bool depositButton = true;
    bool insuranceButton = true;
    // The callback only reads the enabled state of both buttons in the dialog shown during the
    // landing.
    w.answers.onDialog = [&](QDialog* dialog) {
        depositButton = Button(*dialog, QStringLiteral("&Festgeld"))->isEnabled();
        insuranceButton = Button(*dialog, QStringLiteral("&Versicherung"))->isEnabled();
        return false;
    };
    // Lands directly on shop 8 without a roll.
    w.engine.LandOnShop(8);
    EXPECT_EQ(w.answers.Count<CBesuchDlg>(), 1);
    EXPECT_FALSE(depositButton);
    EXPECT_FALSE(insuranceButton);
}

class BesuchDlgLayoutTest : public BesuchDlgTest, public ::testing::WithParamInterface<int> {
protected:
    // SetUp runs after the fixture constructor and before the test body, so the dialog is built in
    // the language under test.
    void SetUp() override { w.doc.languageBase = GetParam(); }
};

TEST_P(BesuchDlgLayoutTest, FitsInBothLanguages) {
    Visitor().fixedDeposit = 5000;
    CBesuchDlg dialog(w.doc, 8, w.ui);
    ExpectLayoutFits(dialog);
    // The two player names and the shop name are passed to the text check alongside the document.
    ExpectTextsFromTable(dialog, w.doc,
                         {QString::fromStdString(Visitor().name),
                          QString::fromStdString(w.doc.players[1].name),
                          QString::fromStdString(w.doc.FieldName(8))});
    SaveScreenshot(dialog, QStringLiteral("visit"), w.doc);
}

INSTANTIATE_TEST_SUITE_P(Languages, BesuchDlgLayoutTest, kBothLanguages, LanguageName);

} // namespace
