/*
 * Draws questions from a question file read whole, three lines each: the statement, a number that
 * is nonzero when it is true, and the right answer.
 */
#include "files/Fragedatei.h"

#include "core/Zufall.h"
#include "files/Textdatei.h"

int CountQuestions(const std::filesystem::path& path) {
    const auto file = ReadTextLines(path, kQuestionFileBytes);
    return file ? CompleteRecords(file.lines, 3) : 0;
}

std::optional<CFrage> DrawQuestion(const std::filesystem::path& path, CZufall& random) {
    const auto file = ReadTextLines(path, kQuestionFileBytes);
    return DrawQuestion(file ? &file.lines : nullptr, random);
}

std::optional<CFrage> DrawQuestion(const std::vector<std::string>* lines, CZufall& random) {
    if (!lines)
        return std::nullopt;
    const int count = CompleteRecords(*lines, 3);
    const size_t first =
        count > 0 ? static_cast<size_t>(3 * (random.RandomRange(1, count) - 1)) : 0;
    auto line = [&](size_t k) {
        return first + k < lines->size() ? (*lines)[first + k] : std::string();
    };
    CFrage question;
    question.statement = line(0);
    question.truth = ParseNumber(line(1)) != 0;
    question.rightAnswer = line(2);
    return question;
}
