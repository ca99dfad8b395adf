// The question files that come with the game: format on disk, size, and that neither the
// length nor the wording of a statement gives its answer away.

#include "Datendateien.h"

#include <cctype>
#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

// Each cue must appear in both true and false German statements, or in neither; otherwise
// NoCueWordBelongsToOneAnswer fails.
const std::vector<std::string> kGermanCues = {"genau", "immer", "nie", "niemals",
                                              "alle",  "jeder", "nur"};
// The same list for the English files.
const std::vector<std::string> kEnglishCues = {"every", "always", "never",
                                               "all",   "only",   "exactly"};

// name is looked up through ShippedFile, and minimumCount is the fewest statements the file may
// hold. cues points at one of the two lists above, which live for the whole run.
struct CQuizFile {
    const char* name;
    int minimumCount;
    const std::vector<std::string>* cues;
};

// gtest calls this to print a parameter, so failure messages show the file name instead of the
// struct's raw bytes.
void PrintTo(const CQuizFile& file, std::ostream* out) {
    *out << file.name;
}

// The first line of a record, and whether its second line was "1".
struct CStatement {
    std::string text;
    bool truth = false;
};

// Binary mode keeps CR LF as they are. A file that cannot be opened gives an empty string, which
// SetUp turns into a failure.
std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Strict UTF-8: no overlong forms, no surrogates, nothing beyond U+10FFFF.
bool IsValidUtf8(const std::string& text) {
    // Walks the text one encoded character at a time, building each character's value from its
    // lead byte and continuation bytes.
    size_t i = 0;
    while (i < text.size()) {
        const auto byte = static_cast<unsigned char>(text[i]);
        int length = 0;
        unsigned value = 0;
        // An ASCII byte is one character on its own.
        if (byte < 0x80) {
            ++i;
            continue;
        }
        // Lead bytes start at C2, because C0 and C1 could only begin an overlong two-byte form; C0
        // AF is refused right here.
        if (byte >= 0xC2 && byte <= 0xDF) {
            length = 2;
            value = byte & 0x1F;
        } else if (byte >= 0xE0 && byte <= 0xEF) {
            length = 3;
            value = byte & 0x0F;
        } else if (byte >= 0xF0 && byte <= 0xF4) {
            length = 4;
            value = byte & 0x07;
        } else {
            return false;
        }
        // A sequence cut off by the end of the text is refused: E2 80 needs three bytes but only
        // two remain.
        if (i + length > text.size())
            return false;
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            // Every continuation byte must have the form 10xxxxxx.
            if ((next & 0xC0) != 0x80)
                return false;
            value = (value << 6) | (next & 0x3F);
        }
        // Trace of ED A0 80: 0xD, then 0x360, then 0xD800, which falls in the surrogate range and
        // is refused. Three-byte values below 0x800 and four-byte values below 0x10000 are
        // overlong forms.
        if ((length == 3 && (value < 0x800 || (value >= 0xD800 && value <= 0xDFFF))) ||
            (length == 4 && (value < 0x10000 || value > 0x10FFFF)))
            return false;
        i += length;
    }
    return true;
}

// Splits at CR LF; any other line break is reported in `stray`. A file must end in CR LF.
std::vector<std::string> SplitCrlf(const std::string& bytes, std::string& stray) {
    std::vector<std::string> lines;
    std::string line;
    for (size_t i = 0; i < bytes.size(); ++i) {
        // A CR directly followed by LF ends the line; ++i skips the LF.
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
            lines.push_back(line);
            line.clear();
            ++i;
        } else if (bytes[i] == '\r' || bytes[i] == '\n') {
            if (stray.empty())
                stray = "line " + std::to_string(lines.size() + 1) + " has a lone " +
                        (bytes[i] == '\r' ? "CR" : "LF");
            line += bytes[i];
        } else {
            line += bytes[i];
        }
    }
    // Text after the last CR LF never reaches lines, so "a\r\nb" gives one line plus a report.
    // Empty input gives no lines and no report.
    if (!line.empty() && stray.empty())
        stray = "the last line does not end in CR LF";
    return lines;
}

// Lower-case words; letters outside ASCII count as letters so that "nie" is not found in
// "nießen" and "alle" not in "allerdings" or "allen".
std::set<std::string> Words(const std::string& text) {
    std::set<std::string> words;
    std::string word;
    auto flush = [&] {
        if (!word.empty())
            words.insert(word);
        word.clear();
    };
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes of 0x80 and above count as part of a word, so a UTF-8 letter never splits one.
        // This is why "Niere" stays one word and does not match the cue "nie".
        if (std::isalnum(byte) || byte >= 0x80)
            word += static_cast<char>(std::tolower(byte));
        else
            flush();
    }
    flush();
    return words;
}

// Counts characters with CharacterCount, not bytes. For the true statements in
// AverageLengthCountsCharactersNotBytes, "Öl" gives 2 and "Äther" 5, so the average is 3.5. With
// no statement of that truth the result is 0 instead of a division by zero.
double AverageLength(const std::vector<CStatement>& statements, bool truth) {
    double sum = 0;
    int count = 0;
    for (const auto& statement : statements)
        if (statement.truth == truth) {
            sum += static_cast<double>(CharacterCount(statement.text));
            ++count;
        }
    return count ? sum / count : 0;
}

// Words of the list that occur in statements of one truth only.
std::vector<std::string> OneSidedCues(const std::vector<CStatement>& statements,
                                      const std::vector<std::string>& cues) {
    // Per cue, the number of true and of false statements containing it. A statement counts at
    // most once per cue, because Words gives a set.
    std::vector<int> inTrue(cues.size());
    std::vector<int> inFalse(cues.size());
    for (const auto& statement : statements) {
        const auto words = Words(statement.text);
        for (size_t k = 0; k < cues.size(); ++k)
            if (words.count(cues[k]))
                ++(statement.truth ? inTrue : inFalse)[k];
    }
    std::vector<std::string> oneSided;
    for (size_t k = 0; k < cues.size(); ++k)
        if ((inTrue[k] == 0) != (inFalse[k] == 0))
            oneSided.push_back(cues[k] + " (true " + std::to_string(inTrue[k]) + ", false " +
                               std::to_string(inFalse[k]) + ")");
    return oneSided;
}

// The verdict already says whether the statement was true, and the explanation follows it:
// an explanation opening with "Stimmt:" or "True," says it a second time.
bool OpensWithVerdict(const std::string& explanation) {
    static const char* const kVerdicts[] = {"Stimmt", "Richtig", "Genau", "Ja",  "Wahr",
                                            "True",   "Correct", "Right", "Yes", "Exactly"};
    for (const char* verdict : kVerdicts) {
        const std::string word = verdict;
        // The explanation must be longer than the verdict, begin with it in the same case, and
        // continue with one of ":,!.". So "Stimmgabeln", "Right whales", "Genau sind" and a bare
        // "Stimmt" do not count.
        if (explanation.size() > word.size() && explanation.compare(0, word.size(), word) == 0 &&
            std::string(":,!.").find(explanation[word.size()]) != std::string::npos)
            return true;
    }
    return false;
}

class QuestionFileContent : public ::testing::TestWithParam<CQuizFile> {
protected:
    // ASSERT in SetUp stops the test when the file is missing or empty, so the checks never run on
    // nothing.
    void SetUp() override {
        bytes = ReadBytes(ShippedFile(GetParam().name));
        ASSERT_FALSE(bytes.empty()) << GetParam().name;
        lines = SplitCrlf(bytes, stray);
        // Records are three lines: statement, 0 or 1, explanation. An incomplete last record is
        // left out here and reported by HoldsOnlyWholeRecordsOfThreeLines. Any second line other
        // than "1" counts as false here; validity is checked there too.
        for (size_t k = 0; k + 2 < lines.size(); k += 3)
            statements.push_back({lines[k], lines[k + 1] == "1"});
    }
    std::string bytes;
    std::string stray;
    std::vector<std::string> lines;
    std::vector<CStatement> statements;
};

TEST_P(QuestionFileContent, IsUtf8WithWindowsLineEnds) {
    EXPECT_TRUE(IsValidUtf8(bytes));
    // rfind with start position 0 only looks at the very beginning of the bytes.
    EXPECT_EQ(bytes.rfind("\xEF\xBB\xBF", 0), std::string::npos) << "byte order mark";
    EXPECT_EQ(stray, "");
}

TEST_P(QuestionFileContent, HoldsOnlyWholeRecordsOfThreeLines) {
    // With a stray line break inside a line, the count can still be a multiple of three;
    // IsUtf8WithWindowsLineEnds reports that case.
    EXPECT_EQ(lines.size() % 3, 0u);
    for (size_t k = 0; k + 2 < lines.size(); k += 3) {
        const std::string where = "line " + std::to_string(k + 1);
        EXPECT_FALSE(IsBlank(lines[k])) << where;
        EXPECT_TRUE(lines[k + 1] == "0" || lines[k + 1] == "1") << where << ": " << lines[k + 1];
        EXPECT_FALSE(IsBlank(lines[k + 2])) << where << ": no explanation";
        // The reader takes at most 254 bytes of a line; longer ones shift the rest.
        EXPECT_LE(lines[k].size(), 254u) << where;
        EXPECT_LE(lines[k + 2].size(), 254u) << where;
    }
}

TEST_P(QuestionFileContent, HasEnoughStatementsAboutHalfOfThemTrue) {
    const auto count = static_cast<int>(statements.size());
    EXPECT_GE(count, GetParam().minimumCount);
    int truths = 0;
    for (const auto& statement : statements)
        truths += statement.truth;
    // Integer products avoid division: 500 statements need between 225 and 275 true ones.
    EXPECT_GE(truths * 100, count * 45) << truths << " of " << count << " true";
    EXPECT_LE(truths * 100, count * 55) << truths << " of " << count << " true";
}

TEST_P(QuestionFileContent, LengthDoesNotGiveTheAnswerAway) {
    const double inTrue = AverageLength(statements, true);
    const double inFalse = AverageLength(statements, false);
    // The two average lengths may differ by at most three characters.
    EXPECT_LE(std::fabs(inTrue - inFalse), 3.0)
        << "true statements " << inTrue << " characters on average, false " << inFalse;
}

TEST_P(QuestionFileContent, ExplanationsDoNotRepeatTheVerdict) {
    // k + 3 is the 1-based number of the explanation line.
    for (size_t k = 0; k + 2 < lines.size(); k += 3)
        EXPECT_FALSE(OpensWithVerdict(lines[k + 2])) << "line " << k + 3 << ": " << lines[k + 2];
}

TEST_P(QuestionFileContent, NoCueWordBelongsToOneAnswer) {
    // Comparing with an empty vector makes a failure print each one-sided cue with its two counts.
    EXPECT_EQ(OneSidedCues(statements, *GetParam().cues), std::vector<std::string>());
}

// Add a file here when it is installed with the game.
INSTANTIATE_TEST_SUITE_P(Daten, QuestionFileContent,
                         ::testing::Values(CQuizFile{"Fragen.kxf", 500, &kGermanCues},
                                           CQuizFile{"Fragen-schwer.kxf", 200, &kGermanCues},
                                           CQuizFile{"Questions.kxf", 500, &kEnglishCues},
                                           CQuizFile{"Questions-hard.kxf", 200, &kEnglishCues}),
                         [](const ::testing::TestParamInfo<CQuizFile>& file) {
                             // gtest parameter names may hold only letters, digits and
                             // underscores, so "Fragen-schwer.kxf" becomes "Fragen_schwer_kxf".
                             std::string name;
                             for (char c : std::string(file.param.name))
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

// The checks above must see the faults they look for.
TEST(QuestionFileChecks, FindLineEndsThatAreNotCrLf) {
    // The lone CR in "a\r\nb\rc\r\n" stays inside the second line, so two lines come back along
    // with a report.
    const struct {
        const char* bytes;
        size_t lines;
        bool clean;
    } cases[] = {
        {"a\r\nb\r\n", 2, true}, {"a\nb\r\n", 1, false}, {"a\r\nb\rc\r\n", 2, false},
        {"a\r\nb", 1, false},    {"", 0, true},
    };
    for (const auto& c : cases) {
        std::string stray;
        EXPECT_EQ(SplitCrlf(c.bytes, stray).size(), c.lines) << c.bytes;
        EXPECT_EQ(stray.empty(), c.clean) << c.bytes;
    }
}

TEST(QuestionFileChecks, AcceptOnlyValidUtf8) {
    // The literals are split after \xBC because a following "c" would otherwise be read as part of
    // the hex escape.
    const struct {
        const char* bytes;
        bool valid;
    } cases[] = {
        {"Br\xC3\xBC"
         "cke \xE2\x80\x9Eja\xE2\x80\x9C",
         true},
        {"Br\xFC"
         "cke",
         false},                     // Windows-1252
        {"\xC0\xAF", false},         // overlong
        {"\xED\xA0\x80", false},     // surrogate
        {"\xE2\x80", false},         // cut short
        {"\xF0\x9F\x98\x80", true},  // beyond the basic plane
        {"\xF4\x90\x80\x80", false}, // beyond U+10FFFF
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsValidUtf8(c.bytes), c.valid) << c.bytes;
}

// Lower-casing lets "Alle" match "alle", while "allen", "Niere" and "nieder" stay other words.
TEST(QuestionFileChecks, CueWordsCountOnlyAsWholeWords) {
    const std::vector<std::string> cues = {"alle", "nie"};
    // "allen", "Niere" and "nieder" are other words; only "Alle" counts, and only in true.
    const std::vector<CStatement> statements = {
        {"Alle Wege führen nach Rom.", true},
        {"Die Niere filtert das Blut von allen Tieren.", false},
        {"Der Regen fällt nieder.", false},
    };
    EXPECT_EQ(OneSidedCues(statements, cues), std::vector<std::string>{"alle (true 1, false 0)"});
    // "nie" occurs in a true and a false statement, so it passes; "niemals" is a separate word and
    // not in this list.
    const std::vector<CStatement> both = {{"Sie kam nie.", true}, {"Er kam nie, niemals.", false}};
    EXPECT_EQ(OneSidedCues(both, cues), std::vector<std::string>());
}

// "Stimmt" alone is not longer than the verdict, so nothing follows it to check, and it is not
// counted.
TEST(QuestionFileChecks, VerdictOpenerIsAWordWithItsMark) {
    const struct {
        const char* explanation;
        bool verdict;
    } cases[] = {
        {"Stimmt: Der Rhein fließt durch Basel.", true},
        {"Richtig, das Meer ist salzig.", true},
        {"True. It is.", true},
        {"Ja!", true},
        {"Genau sind es minus 273,15 °C.", false},
        {"Right whales feed on plankton.", false},
        {"Stimmgabeln schwingen mit 440 Hertz.", false},
        {"Stimmt", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OpensWithVerdict(c.explanation), c.verdict) << c.explanation;
}

// "Öl" is three bytes but two characters, so a byte count would give 4.0 instead of 3.5.
TEST(QuestionFileChecks, AverageLengthCountsCharactersNotBytes) {
    const std::vector<CStatement> statements = {{"Öl", true}, {"Ol", false}, {"Äther", true}};
    EXPECT_DOUBLE_EQ(AverageLength(statements, true), 3.5);
    EXPECT_DOUBLE_EQ(AverageLength(statements, false), 2.0);
}

} // namespace
