/*
 * Tests the mail field and its cards. DrawMailCard reads the mail file as groups of three lines:
 * text, money and target, where -1 means no target. It picks one complete card with a draw from
 * CZufall, counting from 1, and tests queue draws to choose a card. Through the engine, a person
 * sees the card's own text, while a computer's notice is built from numbered texts that state what
 * the card means. The money is then booked, and a valid target moves the piece. Each test gets its
 * own temporary folder for the mail file, removed by the destructor.
 */
#include "Skript.h"
#include "files/Konfiguration.h"
#include "files/Postkarte.h"

#include <fstream>
#include <map>
#include <stdexcept>
#include <unistd.h>

namespace {

// A folder of its own for each test's mail file, removed afterwards.
class MailCardTest : public CSpielTest {
protected:
    // The folder name joins the process id, suite and test name, so other processes and other
    // tests use different files. The '/' in parameterized test names is replaced because it would
    // create a subfolder.
    MailCardTest() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "-" + info->name();
        for (char& c : name)
            if (c == '/')
                c = '-';
        folder = std::filesystem::temp_directory_path() /
                 ("kontorix-mail-" + std::to_string(getpid()) + "-" + name);
        std::filesystem::create_directories(folder);
        // The document reads its German mail file from this path, so each test's cards are written
        // here.
        doc.germanMailFile = (folder / "Post.txt").string();
    }
    ~MailCardTest() override { std::filesystem::remove_all(folder); }

    // Binary mode writes the bytes unchanged, so the \n and \r\n cases reach the reader exactly as
    // given.
    void WriteMail(const std::string& content) {
        std::ofstream out(doc.germanMailFile, std::ios::binary);
        out << content;
    }

    // Vezuv walks from field 4 onto the mail field; the card drawn is the next draw.
    void VezuvGetsMail(std::initializer_list<int> draws = {}) {
        // From field 4, a roll of 1 and 2 lands on the mail field 7. Queued draws choose which
        // card is drawn.
        doc.current = 0;
        Stand(0, 4);
        NextRoll(1, 2);
        doc.random.QueueDraws(draws);
        engine.PlayTurn();
    }

    // Finds the notice whose title starts with text 131 followed by a blank, which is then
    // followed by the player's name. rfind at position 0 works as a prefix test.
    const CSkriptOberflaeche::CNotiz* Card() const {
        for (const auto& n : ui.notices)
            if (n.title.rfind(doc.LoadText(131) + " ", 0) == 0)
                return &n;
        return nullptr;
    }

    std::filesystem::path folder;
};

TEST_F(MailCardTest, APersonReadsTheCardAndGetsTheMoney) {
    WriteMail("Ihre Tante schickt Geld.\r\n2000\r\n-1\r\n");
    VezuvGetsMail();
    ASSERT_NE(Card(), nullptr);
    EXPECT_EQ(Card()->text, "Ihre Tante schickt Geld.");
    EXPECT_EQ(Card()->title, Text(131) + " Vezuv");
    EXPECT_EQ(Card()->picture, "Spieler1.bmp");
    // The start cash of 30000 plus the card's 2000 gives 32000. Target -1 leaves the piece on the
    // mail field 7.
    EXPECT_EQ(Player(0).cash, 32000);
    EXPECT_EQ(Player(0).position, 7);
    for (const auto& sound : ui.sounds)
        EXPECT_FALSE(sound.empty()); // the mail field has no sound of its own
    ExpectConsistent();
}

// One mail card and its result. pot is the ignorance pot before the turn, and cashAfter and
// position are Vezuv's values after it.
struct CKarte {
    const char* what;
    const char* content;
    int pot;
    int cashAfter;
    int position;
    bool bankrupt;
};

class MailActionTest : public MailCardTest, public ::testing::WithParamInterface<CKarte> {};

TEST_P(MailActionTest, TheCardPaysAndMovesThePiece) {
    const CKarte& row = GetParam();
    WriteMail(row.content);
    doc.ignorancePot = row.pot;
    VezuvGetsMail();
    EXPECT_EQ(Player(0).inGame, !row.bankrupt);
    EXPECT_EQ(Player(0).cash, row.cashAfter);
    EXPECT_EQ(Player(0).position, row.position);
    if (!row.bankrupt) {
        ExpectConsistent();
    }
}

// The expected cash starts at 30000 and implies 4000 for passing start (target 3) and 8000 for
// landing on it (target 0). Money plus target gives 1000 + 4000. Target 20 collects the pot of
// 3000. A bill above the 30000 on hand bankrupts before any move. Targets 7, 40, 99999 and -5
// leave the piece on 7. Leading blanks, a plus sign and trailing text are skipped when numbers are
// read. Unreadable money counts as 0, and an empty target line counts as field 0.
INSTANTIATE_TEST_SUITE_P(
    Mail, MailActionTest,
    ::testing::Values(
        CKarte{"Money", "T\n2000\n-1\n", 0, 32000, 7, false},
        CKarte{"Bill", "T\n-1500\n-1\n", 0, 28500, 7, false},
        CKarte{"BillOfAllCash", "T\n-30000\n-1\n", 0, 0, 7, false},
        CKarte{"BillBeyondTheMeansBankruptsWithoutMoving", "T\n-30001\n12\n", 0, 0, kHome, true},
        CKarte{"TargetForward", "T\n0\n12\n", 0, 30000, 12, false},
        CKarte{"TargetBehindPassesStart", "T\n0\n3\n", 0, 34000, 3, false},
        CKarte{"TargetStartIsALanding", "T\n0\n0\n", 0, 38000, 0, false},
        CKarte{"MoneyAndTarget", "T\n1000\n3\n", 0, 35000, 3, false},
        CKarte{"TargetIgnoranceCracksThePot", "T\n0\n20\n", 3000, 33000, 20, false},
        CKarte{"TargetVacation", "T\n0\n30\n", 0, 30000, kHome, false},
        CKarte{"TargetTheMailFieldItself", "T\n0\n7\n", 0, 30000, 7, false},
        CKarte{"TargetFortyIsNoMove", "T\n0\n40\n", 0, 30000, 7, false},
        CKarte{"TargetFarOffTheBoard", "T\n0\n99999\n", 0, 30000, 7, false},
        CKarte{"NegativeTargetIsNoMove", "T\n0\n-5\n", 0, 30000, 7, false},
        CKarte{"NumbersWithBlanksSignAndTail", "T\n  +2000 Taler\n 12abc\n", 0, 32000, 12, false},
        CKarte{"UnreadableMoneyCountsAsZero", "T\nviel\n-1\n", 0, 30000, 7, false},
        CKarte{"AnEmptyTargetLineMeansTheStartField", "T\n0\n\n", 0, 38000, 0, false}),
    [](const auto& row) { return std::string(row.param.what); });

TEST_F(MailCardTest, ACardToTheIgnoranceFieldCracksThePotInTheSameTurn) {
    // The move to field 20 is played in the same turn: one notice with title text 104 appears, the
    // pot of 3000 is emptied and the piece leaves field 7.
    WriteMail("Gehen Sie zur Unwissenheitskasse.\n0\n20\n");
    doc.ignorancePot = 3000;
    VezuvGetsMail();
    EXPECT_EQ(ui.NoticesTitled(Text(104)).size(), 1u);
    EXPECT_EQ(doc.ignorancePot, 0);
    EXPECT_EQ(doc.PiecesOn(7), 0);
    EXPECT_EQ(doc.PiecesOn(20), 1);
}

TEST_F(MailCardTest, ACardToAShopActsOnTheShop) {
    // A card to field 12, owned by player 1, counts as a visit there, and 200 goes from Vezuv to
    // the owner.
    WriteMail("Besuchen Sie Frank.\n0\n12\n");
    Own(1, {12});
    VezuvGetsMail();
    EXPECT_EQ(ui.visits, std::vector<int>{12});
    EXPECT_EQ(Player(0).cash, 30000 - 200);
    EXPECT_EQ(Player(1).cash, 30000 + 200);
}

// ---- A computer keeps the card to itself -----------------------------------------------

struct CRechnerPost {
    const char* what;
    int money;
    int target;
    // Text numbers 133 and 134 are followed by the amount and two line breaks. Any other number
    // stands for its text alone.
    std::vector<int> offsets; // the parts of the notice, in order
};

class ComputerMailTest : public MailCardTest, public ::testing::WithParamInterface<CRechnerPost> {};

TEST_P(ComputerMailTest, AComputerTellsOnlyWhatTheCardMeans) {
    const CRechnerPost& row = GetParam();
    // The card's own text never reaches the expected notice. Only what the card means is built
    // from the numbered texts.
    WriteMail("Geheim\n" + std::to_string(row.money) + "\n" + std::to_string(row.target) + "\n");
    Player(1).computer = true;
    doc.current = 1;
    Stand(1, 4);
    NextRoll(1, 2);
    engine.PlayTurn();

    std::string expected;
    // Builds the expected notice text. For 134 the bill is negated, so -1500 is shown as 1500.
    for (int offset : row.offsets) {
        if (offset == 133)
            expected += Text(133) + " " + Money(row.money) + "\r\n\r\n";
        else if (offset == 134)
            expected += Text(134) + " " + Money(-row.money) + "\r\n\r\n";
        else
            expected += Text(offset);
    }
    ASSERT_NE(Card(), nullptr);
    EXPECT_EQ(Card()->text, expected);
    EXPECT_EQ(Card()->title, Text(131) + " Frank");
    EXPECT_EQ(Card()->picture, "Spieler2.bmp");
}

// Target 40 is not a field on the board, so that card tells nothing, just like a card with neither
// money nor target.
INSTANTIATE_TEST_SUITE_P(Mail, ComputerMailTest,
                         ::testing::Values(CRechnerPost{"Money", 2000, -1, {133}},
                                           CRechnerPost{"Bill", -1500, -1, {134}},
                                           CRechnerPost{"Target", 0, 12, {135}},
                                           CRechnerPost{"MoneyAndTarget", 1000, 12, {133, 135}},
                                           CRechnerPost{"BillAndTarget", -100, 3, {134, 135}},
                                           CRechnerPost{"Nothing", 0, -1, {}},
                                           CRechnerPost{"TargetOffTheBoard", 0, 40, {}}),
                         [](const auto& row) { return std::string(row.param.what); });

// ---- Broken mail files -----------------------------------------------------------------

struct CDatei {
    const char* what;
    std::optional<std::string> content; // nothing: no file at all
};

class BrokenMailFileTest : public MailCardTest, public ::testing::WithParamInterface<CDatei> {};

// Each broken file gives a card with empty text, no money and no move. The card notice still
// appears, and no message is shown to the person.
TEST_P(BrokenMailFileTest, GivesTheEmptyCard) {
    if (GetParam().content)
        WriteMail(*GetParam().content);
    VezuvGetsMail();
    ASSERT_NE(Card(), nullptr);
    EXPECT_EQ(Card()->text, "");
    EXPECT_EQ(Player(0).cash, 30000);
    EXPECT_EQ(Player(0).position, 7);
    EXPECT_TRUE(ui.messages.empty());
}

// Without the target line no card is complete, so even two lines give only the empty card.
INSTANTIATE_TEST_SUITE_P(Mail, BrokenMailFileTest,
                         ::testing::Values(CDatei{"Missing", std::nullopt}, CDatei{"Empty", ""},
                                           CDatei{"OneLine", "Nur Text\n"},
                                           CDatei{"TwoLines", "Nur Text\n5000\n"},
                                           CDatei{"TwoLinesWithoutLineFeed", "Nur Text\r\n5000"}),
                         [](const auto& row) { return std::string(row.param.what); });

// ---- Drawing a card --------------------------------------------------------------------

struct CZeilenende {
    const char* what;
    const char* lineEnd;
    bool finalLineEnd;
};

class MailDrawTest : public MailCardTest, public ::testing::WithParamInterface<CZeilenende> {};

TEST_P(MailDrawTest, EachOfFiveCardsCanBeDrawn) {
    std::string content;
    for (int k = 1; k <= 5; ++k) {
        content += "Karte " + std::to_string(k) + GetParam().lineEnd;
        content += std::to_string(100 * k) + GetParam().lineEnd;
        // The last card's target line ends either with a line end or without one, so the reader
        // must handle both.
        content += std::string("-1") + (k < 5 || GetParam().finalLineEnd ? GetParam().lineEnd : "");
    }
    WriteMail(content);
    // Draw k picks card k. Each draw uses its own generator with one queued value.
    for (int k = 1; k <= 5; ++k) {
        SCOPED_TRACE(k);
        CZufall random(1);
        random.QueueDraws({k});
        const CPostkarte card = DrawMailCard(doc.germanMailFile, random);
        EXPECT_EQ(card.text, "Karte " + std::to_string(k));
        EXPECT_EQ(card.money, 100 * k);
        EXPECT_FALSE(card.HasTarget());
    }
    // No sixth card: the draw goes up to five.
    CZufall random(1);
    random.QueueDraws({6});
    // A draw beyond the number of cards throws logic_error.
    EXPECT_THROW(DrawMailCard(doc.germanMailFile, random), std::logic_error);
}

INSTANTIATE_TEST_SUITE_P(Mail, MailDrawTest,
                         ::testing::Values(CZeilenende{"LineFeed", "\n", true},
                                           CZeilenende{"LineFeedNotAtTheEnd", "\n", false},
                                           CZeilenende{"CarriageReturnLineFeed", "\r\n", true},
                                           CZeilenende{"CarriageReturnLineFeedNotAtTheEnd", "\r\n",
                                                       false}),
                         [](const auto& row) { return std::string(row.param.what); });

// Over 2500 draws with seed 3, each of the five cards must come up more than 400 times. An even
// spread would be 500 each.
TEST_F(MailCardTest, EveryCardComesUpWithTheGenerator) {
    WriteMail("A\n1\n-1\nB\n2\n-1\nC\n3\n-1\nD\n4\n-1\nE\n5\n-1\n");
    CZufall random(3);
    std::map<int, int> seen;
    for (int i = 0; i < 2500; ++i)
        ++seen[DrawMailCard(doc.germanMailFile, random).money];
    ASSERT_EQ(seen.size(), 5u);
    for (auto [money, count] : seen)
        EXPECT_GT(count, 400) << money;
}

TEST_F(MailCardTest, LinesAfterTheLastCompleteCardBelongToNoCard) {
    // The card Halbe has no target line, so the file holds two cards. Draw 2 gives the second
    // card, and draw 3 is out of range.
    WriteMail("Erste\n100\n-1\nZweite\n200\n-1\nHalbe\n300\n");
    CZufall random(1);
    random.QueueDraws({2, 3});
    const CPostkarte card = DrawMailCard(doc.germanMailFile, random);
    EXPECT_EQ(card.text, "Zweite");
    EXPECT_EQ(card.money, 200);
    EXPECT_THROW(DrawMailCard(doc.germanMailFile, random), std::logic_error); // two cards only
}

TEST_F(MailCardTest, LongLinesAreReadWholeAndKeepTheCardsInStep) {
    // A 5000-character line must be read whole. If it were cut, the rest would be taken as the
    // money line and every later card would be read out of step.
    const std::string longText(5000, 'x');
    WriteMail(longText + "\r\n700\r\n-1\r\nZweite\r\n200\r\n12\r\n");
    CZufall random(1);
    random.QueueDraws({1, 2});
    const CPostkarte first = DrawMailCard(doc.germanMailFile, random);
    EXPECT_EQ(first.text, longText);
    EXPECT_EQ(first.money, 700);
    const CPostkarte second = DrawMailCard(doc.germanMailFile, random);
    EXPECT_EQ(second.text, "Zweite");
    EXPECT_EQ(second.money, 200);
    EXPECT_EQ(second.target, 12);
}

TEST_F(MailCardTest, TextWrittenOnWindowsIsReadAsSuch) {
    // The file holds single-byte umlauts. The card text must come out as the same words written in
    // the string form of the test's source.
    WriteMail("Gr\xfc\xdf"
              "e aus K\xf6ln\r\n100\r\n-1\r\n");
    VezuvGetsMail();
    ASSERT_NE(Card(), nullptr);
    EXPECT_EQ(Card()->text, "Grüße aus Köln");
}

TEST_F(MailCardTest, TheEnglishGameReadsTheEnglishFile) {
    // An English document reads the English mail file, not the German one, and titles the card in
    // English. MailField is called directly with the piece on field 7, so only the field is played
    // and the card's 200 goes onto the start cash of 30000.
    CKontorixDoc english({{}, {}, kEnglish, true, 1});
    OpenDocument(english);
    english.germanMailFile = (folder / "Post.txt").string();
    english.englishMailFile = (folder / "Mail.txt").string();
    WriteMail("Deutsch\n100\n-1\n");
    std::ofstream((folder / "Mail.txt").string(), std::ios::binary) << "English\n200\n-1\n";
    CSpielleitung game(english, ui);
    english.players[0].position = 7;
    game.MailField();
    ASSERT_EQ(ui.notices.size(), 1u);
    EXPECT_EQ(ui.notices[0].text, "English");
    EXPECT_EQ(ui.notices[0].title, "Mail for Vezuv");
    EXPECT_EQ(english.players[0].cash, 30200);
}

} // namespace
