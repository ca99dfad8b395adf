/*
 * Tests the negotiation dialog on its own and the trade command that opens it from the main
 * window. The fixture builds a whole test window, gives player index 0 shops 1 and 3 and player
 * index 1 shops 6 and 8, and makes deals from 0 to 1 with Deal. Parameterised suites cover the
 * three modes, refused cash entries, the limits on what each side can pay, the layout in both
 * languages, and the checks that stop a trade before any dialog opens. TradeCommandTest scripts
 * the dialog through the answerer's onDialog. Results are read from the dialog's widgets, from the
 * message boxes the answerer saw, and from the game state.
 */
#include "ui/dialogs/VerhandelnDlg.h"

#include "DialogCheck.h"
#include "TestWindow.h"
#include "core/Geld.h"
#include "core/Pruefung.h"
#include "core/texts/Handel.h"
#include "models/Zahleingabe.h"
#include "ui/dialogs/UrkundeDlg.h"

#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// Player 1 (a person, to move) owns the pharmacies 1 and 3, player 2 (a computer) the sports
// shops 6 and 8.
class VerhandelnDlgTest : public ::testing::Test {
protected:
    // Runs after w is built, so the shops change on the prepared document.
    VerhandelnDlgTest() {
        Own(0, {1, 3});
        Own(1, {6, 8});
    }

    void Own(int player, std::initializer_list<int> shops) {
        for (int shop : shops)
            w.doc.fields[shop].owner = player;
    }

    // The proposer is player index 0 and the partner is index 1. Offered shops leave the proposer,
    // requested shops leave the partner, and each cash amount is what that side pays.
    CHandel Deal(std::vector<int> offered, std::vector<int> requested, int proposerCash = 0,
                 int partnerCash = 0) const {
        return CHandel{0, 1, std::move(offered), std::move(requested), proposerCash, partnerCash};
    }

    // The shop's first price, shown in the lists as its base price.
    int Price(int shop) const { return w.doc.fields[shop].prices[0]; }
    QString Money(long long amount) const { return Q(w.doc.FormatMoney(amount)); }

    void ExpectConsistent() const {
        const auto broken = CheckInvariants(w.doc);
        // The message is only built when the check fails, so broken is only dereferenced when it
        // holds a value.
        EXPECT_FALSE(broken) << *broken;
    }

    CTestWindow w;
};

QStringList Titles(const QWidget& dialog) {
    QStringList titles;
    for (const auto* box : dialog.findChildren<QGroupBox*>())
        titles << box->title();
    return titles;
}

// The window's hand-over, noting the sounds instead of playing them.
class CSoundRecorder : public CFensterOberflaeche {
public:
    using CFensterOberflaeche::CFensterOberflaeche;
    // Records the file name instead of playing it; the second argument is ignored.
    void PlayWave(const std::string& file, bool) override { played.push_back(file); }
    std::vector<std::string> played;
};

// One row per mode: the accept button's text, whether Cancel shows, whether the amounts can be
// typed, and the sound played on opening.
struct CModeRow {
    const char* name;
    EVerhandlungsart mode;
    const char* accept;
    bool cancelShown;
    bool editable;
    EKlang sound;
};

void PrintTo(const CModeRow& row, std::ostream* out) {
    *out << row.name;
}

class VerhandelnModeTest : public VerhandelnDlgTest,
                           public ::testing::WithParamInterface<CModeRow> {};

// What each mode shows of the same deal: its buttons, and the amounts as numbers to type over
// or as money to read.
TEST_P(VerhandelnModeTest, OpensWithTheButtonsAndAmountsOfItsMode) {
    const CModeRow& row = GetParam();
    // Sound is on and a recorder serves as the dialog's ui, so the opening sound lands in played.
    w.doc.soundOn = true;
    CSoundRecorder ui(w.doc, w.sound);
    CVerhandelnDlg dialog(w.doc, Deal({1}, {6}, 2500, 700), row.mode, ui);
    dialog.show();
    // Pending events run before the check, so a sound played from the event loop is counted as
    // well.
    QCoreApplication::processEvents();
    // Exactly one sound, the mode's: Hmm for both proposals and Info for the information.
    EXPECT_EQ(ui.played, std::vector<std::string>{w.doc.SoundFile(row.sound)});
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Verhandeln"));
    EXPECT_EQ(dialog.AcceptButton()->text(), QString::fromUtf8(row.accept));
    // Proposing and accepting bind the person: only the information has a default button.
    const bool binds = row.mode != EVerhandlungsart::Information;
    EXPECT_EQ(dialog.AcceptButton()->isDefault(), !binds);
    EXPECT_EQ(dialog.CancelButton()->isVisible(), row.cancelShown);
    EXPECT_EQ(dialog.ProposerCashField()->isReadOnly(), !row.editable);
    EXPECT_EQ(dialog.PartnerCashField()->isReadOnly(), !row.editable);
    // Editable modes show the plain number to type over; the others show formatted money.
    EXPECT_EQ(dialog.ProposerCashField()->text(),
              row.editable ? QStringLiteral("2500") : Money(2500));
    EXPECT_EQ(dialog.PartnerCashField()->text(), row.editable ? QStringLiteral("700") : Money(700));
    // Focus starts on the first amount when the amounts are editable, on a list when the dialog
    // binds, and on OK for the information.
    if (row.editable) {
        EXPECT_EQ(dialog.focusWidget(), dialog.ProposerCashField());
    } else if (binds) {
        EXPECT_TRUE(qobject_cast<QTreeWidget*>(dialog.focusWidget())) << "a list, not a button";
    } else {
        EXPECT_EQ(dialog.focusWidget(), dialog.AcceptButton());
    }
    EXPECT_FALSE(dialog.Reason()->isVisible());
    EXPECT_FALSE(dialog.ProposerProblem()->isVisible());
    EXPECT_FALSE(dialog.PartnerProblem()->isVisible());

    // Enter settles nothing that binds; Escape is the way out that binds nobody.
    dialog.activateWindow();
    // Return goes to the focused widget. In binding modes there is no default button, so nothing
    // closes; the information closes as accepted.
    QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
    EXPECT_EQ(dialog.isVisible(), binds);
    if (binds) {
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Escape);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
    } else {
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Modes, VerhandelnModeTest,
    ::testing::Values(CModeRow{"OwnProposal", EVerhandlungsart::OwnProposal, "&Vorschlagen", true,
                               true, EKlang::Hmm},
                      CModeRow{"ComputerProposal", EVerhandlungsart::ComputerProposal,
                               "&Vorschlag annehmen", true, false, EKlang::Hmm},
                      CModeRow{"Information", EVerhandlungsart::Information, "&OK", false, false,
                               EKlang::Info}),
    [](const auto& row) { return std::string(row.param.name); });

// Both lists keep the deal's order; column 1 holds the base price, right-aligned.
TEST_F(VerhandelnDlgTest, ListsShowTheShopsInOrderWithRightAlignedBasePrices) {
    CVerhandelnDlg dialog(w.doc, Deal({1, 3}, {8}), EVerhandlungsart::OwnProposal, w.ui);
    EXPECT_EQ(Titles(dialog), (QStringList{Q(w.doc.players[0].name) + " bietet folgende "
                                                                      "Geschäfte an:",
                                           "und hätte dafür gerne folgende Geschäfte von " +
                                               Q(w.doc.players[1].name)}));
    // Each list is paired with the shops it must show, in that order.
    const std::vector<std::pair<QTreeWidget*, std::vector<int>>> lists{
        {dialog.OfferedList(), {1, 3}}, {dialog.RequestedList(), {8}}};
    for (const auto& [list, shops] : lists) {
        ASSERT_EQ(list->topLevelItemCount(), static_cast<int>(shops.size()));
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = list->topLevelItem(i);
            EXPECT_EQ(item->text(0), Q(w.doc.FieldName(shops[i])));
            EXPECT_EQ(item->text(1), Money(Price(shops[i])));
            EXPECT_TRUE(item->textAlignment(1) & Qt::AlignRight);
        }
    }
}

// Says which side's field gets the text, whether it is typed or pasted, and which complaint
// follows.
struct CEntryRow {
    const char* name;
    const char* text;
    bool pasted;
    bool partnerSide;
    bool outOfRange; // the range complaint, else the one about whole numbers
};

void PrintTo(const CEntryRow& row, std::ostream* out) {
    *out << row.name;
}

class VerhandelnEntryTest : public VerhandelnDlgTest,
                            public ::testing::WithParamInterface<CEntryRow> {};

// A refused entry gets the game's complaint; the dialog stays open with the entry selected for
// typing over, and nothing is agreed.
TEST_P(VerhandelnEntryTest, RefusedEntryKeepsTheDialogOpenWithTheFieldSelected) {
    const CEntryRow& row = GetParam();
    CVerhandelnDlg dialog(w.doc, Deal({1}, {6}), EVerhandlungsart::OwnProposal, w.ui);
    dialog.show();
    // Proposer rows and partner rows alternate in the table below, so both fields are covered.
    QLineEdit* field = row.partnerSide ? dialog.PartnerCashField() : dialog.ProposerCashField();
    field->clear();
    // Pasting puts the whole text in at once, line break included.
    if (row.pasted) {
        QApplication::clipboard()->setText(QString::fromUtf8(row.text));
        field->paste();
    } else {
        QTest::keyClicks(field, QString::fromUtf8(row.text));
    }
    // The field must take the text unchanged, so the refusal comes from the check on accept and
    // not from the field filtering keys.
    ASSERT_EQ(field->text(), QString::fromUtf8(row.text));
    dialog.AcceptButton()->click();
    // The range complaint covers 0 to 2147483647: -5, -100, 99999999999 and 2147483648 get it.
    // abc, 12abc, the empty text, 1,5, 1 000 and 500\n200 get the whole-number complaint.
    const std::string expected = row.outOfRange
                                     ? NumberRangeMessage(0, 2147483647, w.doc.languageBase)
                                     : NumberMessage(w.doc.languageBase);
    EXPECT_EQ(w.answers.Messages(), std::vector<QString>{Q(expected)});
    EXPECT_TRUE(dialog.isVisible());
    // 0 is the value of QDialog::Rejected and also where result starts, so nothing was accepted.
    EXPECT_EQ(dialog.result(), 0);
    EXPECT_EQ(dialog.focusWidget(), field);
    // The whole entry is selected, ready to be typed over.
    EXPECT_EQ(field->selectedText(), field->text());
    // The complaint was already there while typing.
    QLabel* problem = row.partnerSide ? dialog.PartnerProblem() : dialog.ProposerProblem();
    // The label under the field shows the same text as the message box.
    EXPECT_TRUE(problem->isVisible());
    EXPECT_EQ(problem->text(), Q(expected));
}

INSTANTIATE_TEST_SUITE_P(
    Entries, VerhandelnEntryTest,
    ::testing::Values(CEntryRow{"Letters", "abc", false, false, false},
                      CEntryRow{"DigitsThenLetters", "12abc", false, true, false},
                      CEntryRow{"Empty", "", false, false, false},
                      CEntryRow{"Fraction", "1,5", false, true, false},
                      CEntryRow{"SpaceInside", "1 000", true, false, false},
                      CEntryRow{"PastedLine", "500\n200", true, true, false},
                      CEntryRow{"Negative", "-5", false, false, true},
                      CEntryRow{"PastNegative", "-100", true, true, true},
                      CEntryRow{"Beyond32Bits", "99999999999", true, false, true},
                      CEntryRow{"OnePastIntMax", "2147483648", false, true, true}),
    [](const auto& row) { return std::string(row.param.name); });

// Amounts are set relative to each side's limit; offset names the expected message, or 0 for none.
struct CAmountRow {
    const char* name;
    long long proposerAbove; // added to what the proposer can raise
    long long partnerAbove;  // added to what the partner can raise
    int offset;              // 0: accepted
};

void PrintTo(const CAmountRow& row, std::ostream* out) {
    *out << row.name;
}

class VerhandelnAmountTest : public VerhandelnDlgTest,
                             public ::testing::WithParamInterface<CAmountRow> {};

// A purchase of shop 6: the proposer can pay up to cash plus credit, the partner only what is
// left once shop 6 no longer backs his credit.
TEST_P(VerhandelnAmountTest, EachSideCanOfferWhatItCanRaise) {
    const CAmountRow& row = GetParam();
    // The proposer gives no shop, so all of his funds count. The partner loses the backing of shop
    // 6, so its price comes off: with funds of 30000 and a price of 2000, the partner can offer
    // 28000.
    const long long proposerCan = w.doc.Funds(0);
    const long long partnerCan = w.doc.Funds(1) - Price(6);
    const long long proposerCash = proposerCan + row.proposerAbove;
    const long long partnerCash = partnerCan + row.partnerAbove;
    CVerhandelnDlg dialog(w.doc, Deal({}, {6}), EVerhandlungsart::OwnProposal, w.ui);
    dialog.show();
    dialog.ProposerCashField()->setText(QString::number(proposerCash));
    dialog.PartnerCashField()->setText(QString::number(partnerCash));
    // While typing each side learns about its own amount.
    EXPECT_EQ(dialog.ProposerProblem()->isVisible(), row.proposerAbove > 0);
    EXPECT_EQ(dialog.PartnerProblem()->isVisible(), row.partnerAbove > 0);
    dialog.AcceptButton()->click();
    // When accepted there is no message, and the dialog returns the amounts typed.
    if (row.offset == 0) {
        EXPECT_TRUE(w.answers.Messages().empty());
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(dialog.ProposerCash(), proposerCash);
        EXPECT_EQ(dialog.PartnerCash(), partnerCash);
        return;
    }
    // One message, and focus goes to the field it is about. With both sides above their limits,
    // the proposer's complaint is told first.
    EXPECT_EQ(w.answers.Messages(), std::vector<QString>{Q(w.doc.LoadText(row.offset))});
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.focusWidget(), row.offset == kOffsetOfferAboveMoney
                                        ? dialog.ProposerCashField()
                                        : dialog.PartnerCashField());
}

INSTANTIATE_TEST_SUITE_P(
    Amounts, VerhandelnAmountTest,
    ::testing::Values(CAmountRow{"BothAtTheirLimit", 0, 0, 0},
                      CAmountRow{"ProposerOneAbove", 1, 0, kOffsetOfferAboveMoney},
                      CAmountRow{"PartnerOneAbove", 0, 1, kOffsetPartnerCannotPay},
                      CAmountRow{"BothAboveTheProposerFirst", 1, 1, kOffsetOfferAboveMoney}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(VerhandelnDlgTest, TheComplaintFollowsTheTyping) {
    CVerhandelnDlg dialog(w.doc, Deal({1, 3}, {6}), EVerhandlungsart::OwnProposal, w.ui);
    dialog.show();
    QLineEdit* field = dialog.ProposerCashField();
    // Giving two shops away for one lowers what the proposer can raise below his funds now.
    const long long limit = w.doc.Funds(0) - Price(1) - Price(3) + Price(6);
    ASSERT_LT(limit, w.doc.Funds(0));
    const std::vector<std::pair<QString, QString>> typing{
        {QString::number(limit), QString()},
        {QString::number(limit + 1), Q(w.doc.LoadText(kOffsetOfferAboveMoney))},
        {QStringLiteral("12x"), Q(NumberMessage(w.doc.languageBase))},
        {QStringLiteral("12"), QString()},
    };
    // Each text replaces the one before, so the label must appear, change and disappear with the
    // typing; 12 after 12x clears it.
    for (const auto& [text, complaint] : typing) {
        field->setText(text);
        EXPECT_EQ(dialog.ProposerProblem()->isVisible(), !complaint.isEmpty())
            << text.toStdString();
        if (!complaint.isEmpty()) {
            EXPECT_EQ(dialog.ProposerProblem()->text(), complaint) << text.toStdString();
        }
        // The partner's field is never touched, so its label stays hidden throughout.
        EXPECT_FALSE(dialog.PartnerProblem()->isVisible()) << text.toStdString();
    }
}

// A computer's proposal the person cannot pay: accepting is refused, cancelling still works.
TEST_F(VerhandelnDlgTest, AProposalThePersonCannotPayIsRefusedOnAccept) {
    // One more than the person has. The computer proposes, and the person, as partner, would pay
    // that amount.
    const int tooMuch = static_cast<int>(w.doc.Funds(0)) + 1;
    CHandel deal{1, 0, {6}, {}, 0, tooMuch};
    CVerhandelnDlg dialog(w.doc, deal, EVerhandlungsart::ComputerProposal, w.ui);
    dialog.show();
    // The complaint shows at once, before any typing.
    EXPECT_TRUE(dialog.PartnerProblem()->isVisible());
    dialog.AcceptButton()->click();
    EXPECT_EQ(w.answers.Messages(),
              std::vector<QString>{Q(w.doc.LoadText(kOffsetPartnerCannotPay))});
    EXPECT_TRUE(dialog.isVisible());
    // Cancel still closes the dialog even though the amounts are refused.
    dialog.CancelButton()->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

// Between two computers nobody at the screen can change the amounts: OK only closes.
TEST_F(VerhandelnDlgTest, AnInformationClosesOnOkWhateverTheAmounts) {
    // The same unpayable amount as above, but in information mode no complaint shows and OK
    // accepts.
    CHandel deal{1, 0, {6}, {}, 0, static_cast<int>(w.doc.Funds(0)) + 1};
    CVerhandelnDlg dialog(w.doc, deal, EVerhandlungsart::Information, w.ui);
    dialog.show();
    EXPECT_FALSE(dialog.PartnerProblem()->isVisible());
    dialog.AcceptButton()->click();
    EXPECT_TRUE(w.answers.Messages().empty());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(VerhandelnDlgTest, DoubleClickShowsTheShopsDeedToLookAtOnly) {
    CVerhandelnDlg dialog(w.doc, Deal({1, 3}, {6}), EVerhandlungsart::OwnProposal, w.ui);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QStringList deedButtons;
    QStringList deedLabels;
    int helpInDeed = -1;
    // Reads the deed while it is open: its visible buttons, its labels and the help topic at that
    // moment. Returning false lets the answerer reject it.
    w.answers.onDialog = [&](QDialog* deed) {
        for (const auto* button : deed->findChildren<QPushButton*>())
            if (button->isVisible())
                deedButtons << button->text();
        for (const auto* label : deed->findChildren<QLabel*>())
            deedLabels << label->text();
        helpInDeed = w.doc.helpContext;
        return false;
    };
    QTreeWidget* list = dialog.OfferedList();
    // Row 1 of the offered list is shop 3.
    const QRect line = list->visualItemRect(list->topLevelItem(1));
    ASSERT_FALSE(line.isEmpty());
    // A double click follows a first click on the same line.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, line.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, line.center());
    ASSERT_EQ(w.answers.Count<CUrkundeDlg>(), 1);
    EXPECT_EQ(deedButtons, QStringList{QStringLiteral("&OK")});
    EXPECT_TRUE(deedLabels.contains(Q(w.doc.FieldName(3))));
    // The deed sets its own help topic while it is open, and closing it gives the negotiation's
    // topic back.
    EXPECT_EQ(helpInDeed, 114);
    EXPECT_EQ(w.doc.helpContext, CVerhandelnDlg::kHelpContext);
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(VerhandelnDlgTest, SilentWhenSoundIsOff) {
    w.doc.soundOn = false;
    CSoundRecorder ui(w.doc, w.sound);
    CVerhandelnDlg dialog(w.doc, Deal({}, {6}), EVerhandlungsart::ComputerProposal, ui);
    dialog.show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(ui.played.empty());
}

TEST_F(VerhandelnDlgTest, HoldsItsHelpTopicWhileOpen) {
    // 7 marks the topic before the dialog. The dialog sets 119 while it lives and restores 7 when
    // it is destroyed.
    w.doc.helpContext = 7;
    {
        CVerhandelnDlg dialog(w.doc, Deal({}, {6}), EVerhandlungsart::Information, w.ui);
        EXPECT_EQ(w.doc.helpContext, 119);
    }
    EXPECT_EQ(w.doc.helpContext, 7);
}

TEST_F(VerhandelnDlgTest, AReasonIsShownOnlyWhenThereIsOne) {
    CVerhandelnDlg dialog(w.doc, Deal({}, {6}), EVerhandlungsart::ComputerProposal, w.ui);
    dialog.show();
    dialog.ShowReason("Die Kette wäre komplett.");
    EXPECT_TRUE(dialog.Reason()->isVisible());
    EXPECT_EQ(dialog.Reason()->text(), QStringLiteral("Die Kette wäre komplett."));
    // An empty reason hides the label again.
    dialog.ShowReason({});
    EXPECT_FALSE(dialog.Reason()->isVisible());
}

// Both languages, each mode: whole texts, no overlap, only texts of the table in force.
class VerhandelnLayoutTest : public VerhandelnDlgTest, public ::testing::WithParamInterface<int> {
protected:
    // The fixture's window is already built; the language is switched on its document before each
    // test.
    void SetUp() override { w.doc.languageBase = GetParam(); }

    // The headings and answer text composed for this deal, handed to ExpectTextsFromTable along
    // with the dialog.
    QStringList Data(const CHandel& deal) const {
        QStringList values{Q(OfferHeading(w.doc, deal)), Q(RequestHeading(w.doc, deal)),
                           Q(ProposalAnswerText(w.doc, deal, false))};
        return values;
    }
};

TEST_P(VerhandelnLayoutTest, EveryModeFitsInBothLanguages) {
    // One deal per mode; the computer's proposal runs from player index 1 to player index 0.
    const struct {
        EVerhandlungsart mode;
        const char* name;
        CHandel deal;
    } shots[] = {
        {EVerhandlungsart::OwnProposal, "negotiation-own", Deal({1, 3}, {6}, 0, 0)},
        {EVerhandlungsart::ComputerProposal, "negotiation-proposal",
         CHandel{1, 0, {8}, {1}, 1200, 0}},
        {EVerhandlungsart::Information, "negotiation-information", Deal({3}, {6, 8}, 0, 1500)},
    };
    for (const auto& shot : shots) {
        CVerhandelnDlg dialog(w.doc, shot.deal, shot.mode, w.ui);
        // The information also shows the answer line, which takes room in the layout.
        if (shot.mode == EVerhandlungsart::Information)
            dialog.ShowAnswer(false);
        ExpectLayoutFits(dialog);
        ExpectTextsFromTable(dialog, w.doc, Data(shot.deal));
        SaveScreenshot(dialog, QString::fromUtf8(shot.name), w.doc);
    }
}

// The complaint under a field takes its room without pushing anything out of sight.
TEST_P(VerhandelnLayoutTest, AComplaintWhileTypingFits) {
    const CHandel deal = Deal({1}, {6});
    CVerhandelnDlg dialog(w.doc, deal, EVerhandlungsart::OwnProposal, w.ui);
    dialog.show();
    // Eight nines go in both fields, and the layout is checked with whatever complaint labels they
    // bring up.
    dialog.ProposerCashField()->setText(QStringLiteral("99999999"));
    dialog.PartnerCashField()->setText(QStringLiteral("99999999"));
    ExpectLayoutFits(dialog);
    ExpectTextsFromTable(dialog, w.doc, Data(deal));
    SaveScreenshot(dialog, QStringLiteral("negotiation-complaint"), w.doc);
}

INSTANTIATE_TEST_SUITE_P(Languages, VerhandelnLayoutTest, kBothLanguages, LanguageName);

// The command through the main window.
class TradeCommandTest : public VerhandelnDlgTest {
protected:
    // Marking is how the person picks the shops for a trade.
    void Mark(const std::vector<int>& shops) {
        for (int shop : shops)
            w.doc.fields[shop].marked = true;
    }

    // The person types the two amounts into the negotiation and proposes.
    void Propose(const QString& proposerCash, const QString& partnerCash = QStringLiteral("0")) {
        // The texts are captured by value because the handler runs later, inside the command. The
        // handler stays set for the rest of the test, and any other dialog fails the check.
        w.answers.onDialog = [=](QDialog* dialog) {
            auto* negotiation = dynamic_cast<CVerhandelnDlg*>(dialog);
            EXPECT_TRUE(negotiation);
            if (!negotiation)
                return false;
            negotiation->ProposerCashField()->setText(proposerCash);
            negotiation->PartnerCashField()->setText(partnerCash);
            negotiation->AcceptButton()->click();
            return true;
        };
    }
};

// The marked shops, a shop to expand (-1 for none), whether the partner sits out, and the message
// expected.
struct CRefusalRow {
    const char* name;
    std::vector<int> marked;
    int expanded;     // -1: none
    bool partnerAway; // the computer sits out rounds
    int offset;
};

void PrintTo(const CRefusalRow& row, std::ostream* out) {
    *out << row.name;
}

class TradeRefusalTest : public TradeCommandTest,
                         public ::testing::WithParamInterface<CRefusalRow> {};

TEST_P(TradeRefusalTest, AFailedCheckIsToldAndNoNegotiationOpens) {
    const CRefusalRow& row = GetParam();
    Mark(row.marked);
    if (row.expanded >= 0)
        w.doc.fields[row.expanded].level = 1;
    if (row.partnerAway)
        w.doc.players[1].roundsToSitOut = 2;
    // Trading with a player who sits out is switched off, so the vacation row is refused.
    w.doc.negotiationOnVacation = false;
    const auto before = w.GameState();
    w.Frame().Run(EBefehl::Trade);
    // Exactly one message, no negotiation opened, and nothing changed.
    EXPECT_EQ(w.answers.Messages(), std::vector<QString>{Q(w.doc.LoadText(row.offset))});
    EXPECT_EQ(w.answers.Count<CVerhandelnDlg>(), 0);
    EXPECT_EQ(w.GameState(), before);
}

// Shop 9 belongs to nobody, so marking only shop 9 counts as marking nothing. Own shops marked
// with an unowned shop still include no partner shop.
INSTANTIATE_TEST_SUITE_P(
    Checks, TradeRefusalTest,
    ::testing::Values(CRefusalRow{"NothingMarked", {}, -1, false, kOffsetMarkShopsFirst},
                      CRefusalRow{"OnlyUnownedMarked", {9}, -1, false, kOffsetMarkShopsFirst},
                      CRefusalRow{"ExpandedShop", {1, 6}, 6, false, kOffsetOnlyUnexpandedShops},
                      CRefusalRow{"OnlyOwnShops", {1, 3, 9}, -1, false, kOffsetOnlyOwnShopsMarked},
                      CRefusalRow{"PartnerOnVacation", {6}, -1, true, kOffsetNoTradeOnVacation}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(TradeCommandTest, TheCommandIsOfferedBetweenTurns) {
    EXPECT_TRUE(w.Frame().Action(EBefehl::Trade)->isEnabled());
}

// The computer sells shop 6 for much more than it can earn there; shop 6 and its share of the
// credit move to the person, the cash to the computer, and the marks stay on the board.
TEST_F(TradeCommandTest, AComputerAcceptingAGoodOfferIsBooked) {
    Mark({6});
    const int cash0 = w.doc.players[0].cash;
    const int cash1 = w.doc.players[1].cash;
    const int credit0 = w.doc.CreditLimit(0);
    const int credit1 = w.doc.CreditLimit(1);
    // 20000 for shop 6 is the good offer the computer accepts.
    Propose(QStringLiteral("20000"));
    w.Frame().Run(EBefehl::Trade);
    EXPECT_EQ(w.answers.Count<CVerhandelnDlg>(), 1);
    // The yes is told as the no would be, with the computer's reason.
    const std::vector<QString> told = w.answers.Messages();
    ASSERT_EQ(told.size(), 1u);
    // The answer text for an accepted deal, then a blank line and the reason.
    EXPECT_TRUE(told[0].startsWith(
        Q(ProposalAnswerText(w.doc, CHandel{0, 1, {}, {6}, 0, 0}, true)) + QStringLiteral("\n\n")))
        << told[0].toStdString();
    EXPECT_EQ(w.doc.fields[6].owner, 0);
    EXPECT_EQ(w.doc.players[0].cash, cash0 - 20000);
    EXPECT_EQ(w.doc.players[1].cash, cash1 + 20000);
    // The credit limits move by shop 6's price, the share of credit that shop backs.
    EXPECT_EQ(w.doc.CreditLimit(0), credit0 + Price(6));
    EXPECT_EQ(w.doc.CreditLimit(1), credit1 - Price(6));
    // The marks stay after the trade.
    EXPECT_TRUE(w.doc.fields[6].marked);
    ExpectConsistent();
}

// The refusal comes with the computer's reason, as its own judgement gives it.
TEST_F(TradeCommandTest, AComputerRefusingSaysSoAndWhyAndNothingMoves) {
    Mark({6});
    // A separate negotiation on the same document gives the refusal and the reason that the
    // command must tell, before anything runs.
    CVerhandeln probe(w.doc);
    ASSERT_FALSE(probe.Propose(0, 0));
    const CVerhandeln::CAbschluss expected = probe.Conclude(w.engine, false);
    ASSERT_FALSE(expected.booked);
    ASSERT_FALSE(expected.reason.empty());
    Propose(QStringLiteral("0"));
    const auto before = w.GameState();
    w.Frame().Run(EBefehl::Trade);
    EXPECT_EQ(w.answers.Messages(), std::vector<QString>{Q(w.doc.LoadText(kOffsetTradeRefused) +
                                                           "\n\n" + expected.reason)});
    EXPECT_EQ(w.GameState(), before);
    EXPECT_TRUE(w.doc.fields[6].marked);
}

TEST_F(TradeCommandTest, CancellingTheNegotiationAsksNobody) {
    Mark({6});
    const auto before = w.GameState();
    w.Frame().Run(EBefehl::Trade); // the answerer cancels the dialog
    EXPECT_EQ(w.answers.Count<CVerhandelnDlg>(), 1);
    EXPECT_TRUE(w.answers.Messages().empty());
    EXPECT_EQ(w.GameState(), before);
}

// Between two people the partner is asked by name; only a Yes books the swap and the cash.
TEST_F(TradeCommandTest, APersonPartnerDecidesByYesOrNo) {
    // Player index 1 is now a person, so the partner is asked with a Yes/No message box.
    w.doc.players[1].computer = false;
    const QString question =
        Q(w.doc.players[1].name) + QStringLiteral(", sind Sie mit diesem Handel einverstanden?");
    for (const auto reply : {QMessageBox::No, QMessageBox::Yes}) {
        // Marked again each round: the proposer gives shop 1 for shop 6, and the partner adds 300.
        Mark({1, 6});
        Propose(QStringLiteral("0"), QStringLiteral("300"));
        // One scripted reply for the question; from limits the check to this round's messages.
        w.answers.replies = {reply};
        const size_t from = w.answers.seen.size();
        const int cash0 = w.doc.players[0].cash;
        const int cash1 = w.doc.players[1].cash;
        w.Frame().Run(EBefehl::Trade);
        EXPECT_EQ(w.answers.Messages(from), std::vector<QString>{question});
        const bool yes = reply == QMessageBox::Yes;
        // No leaves everything as it was; Yes swaps the shops and moves 300 to player index 0.
        EXPECT_EQ(w.doc.fields[1].owner, yes ? 1 : 0);
        EXPECT_EQ(w.doc.fields[6].owner, yes ? 0 : 1);
        EXPECT_EQ(w.doc.players[0].cash, cash0 + (yes ? 300 : 0));
        EXPECT_EQ(w.doc.players[1].cash, cash1 - (yes ? 300 : 0));
        ExpectConsistent();
    }
}

// A computer's proposal to the person: accepting says yes, Escape says no; between computers
// it is only shown.
TEST_F(TradeCommandTest, AComputersProposalIsAnsweredInTheDialog) {
    // The computer, index 1, offers shop 8 for shop 1 and 1200.
    const CHandel deal{1, 0, {8}, {1}, 1200, 0};
    w.answers.onDialog = [](QDialog* dialog) {
        auto* negotiation = dynamic_cast<CVerhandelnDlg*>(dialog);
        EXPECT_TRUE(negotiation && negotiation->CancelButton()->isVisible());
        if (negotiation)
            negotiation->AcceptButton()->click();
        return negotiation != nullptr;
    };
    // Clicking accept gives true. With no handler the answerer rejects the dialog, which gives
    // false.
    EXPECT_TRUE(w.ui.ShowProposal(deal, EVorschlagsantwort::PersonDecides));
    w.answers.onDialog = nullptr;
    EXPECT_FALSE(w.ui.ShowProposal(deal, EVorschlagsantwort::PersonDecides));

    bool cancelShown = true;
    QString accept;
    w.answers.onDialog = [&](QDialog* dialog) {
        auto* negotiation = dynamic_cast<CVerhandelnDlg*>(dialog);
        if (!negotiation)
            return false;
        cancelShown = negotiation->CancelButton()->isVisible();
        accept = negotiation->AcceptButton()->text();
        return false;
    };
    // When the deal is already accepted, the dialog only informs: Cancel is hidden and OK is the
    // accept text.
    w.ui.ShowProposal(deal, EVorschlagsantwort::Accepted);
    EXPECT_FALSE(cancelShown);
    EXPECT_EQ(accept, QStringLiteral("&OK"));
    // Three dialogs were seen over the three calls.
    EXPECT_EQ(w.answers.Count<CVerhandelnDlg>(), 3);
    // Showing books nothing: that is the engine's part.
    EXPECT_EQ(w.doc.fields[8].owner, 1);
    EXPECT_EQ(w.doc.fields[1].owner, 0);
}

// Between computers the notice says whether the deal was made, by the partner's name.
TEST_F(TradeCommandTest, BetweenComputersTheNoticeSaysTheAnswer) {
    const CHandel deal{1, 0, {8}, {1}, 1200, 0};
    // The partner's name appears in the notice.
    w.doc.players[0].name = "Vezuv";
    for (const auto answer : {EVorschlagsantwort::Accepted, EVorschlagsantwort::Declined}) {
        QString told;
        bool shown = false;
        w.answers.onDialog = [&](QDialog* dialog) {
            auto* negotiation = dynamic_cast<CVerhandelnDlg*>(dialog);
            if (!negotiation)
                return false;
            told = negotiation->Answer()->text();
            shown = negotiation->Answer()->isVisible();
            return false;
        };
        w.ui.ShowProposal(deal, answer);
        EXPECT_TRUE(shown);
        EXPECT_EQ(told, answer == EVorschlagsantwort::Accepted
                            ? QStringLiteral("Vezuv hat den Vorschlag angenommen.")
                            : QStringLiteral("Vezuv hat den Vorschlag abgelehnt."));
    }
    // A person deciding is asked, not told.
    w.answers.onDialog = [&](QDialog* dialog) {
        auto* negotiation = dynamic_cast<CVerhandelnDlg*>(dialog);
        EXPECT_TRUE(negotiation && negotiation->Answer()->isHidden());
        return false;
    };
    // With PersonDecides, the answer label stays hidden.
    w.ui.ShowProposal(deal, EVorschlagsantwort::PersonDecides);
}

} // namespace
