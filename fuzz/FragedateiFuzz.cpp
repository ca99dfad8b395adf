// Any question file, read from its file, gives a question, and a drawn question is one of the
// file's complete ones.
#include "Fuzzhilfe.h"
#include "core/Zufall.h"
#include "files/Fragedatei.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto lines = FuzzLines(data, size);
    const int count = CompleteRecords(lines, 3);
    CZufall random(static_cast<std::uint32_t>(size));
    // The first byte picks the question, the last one included.
    const int drawn = count > 0 && size > 0 ? 1 + data[0] % count : 0;
    if (drawn > 0)
        random.QueueDraws({drawn});
    const auto question = DrawQuestion(FuzzFile(data, size, "Fragen.kxf"), random);
    if (size > kQuestionFileBytes) {
        Require(!question, "a file too large gives no question");
        return 0;
    }
    Require(question.has_value(), "a readable file gives a question");
    if (count == 0)
        return 0;
    if (drawn > 0)
        Require(question->statement == lines[3 * (drawn - 1)],
                "the question drawn is the question of the draw");
    bool found = false;
    for (int k = 0; k < count && !found; ++k)
        found = lines[3 * k] == question->statement && lines[3 * k + 2] == question->rightAnswer &&
                (ParseNumber(lines[3 * k + 1]) != 0) == question->truth;
    Require(found, "the question drawn is a complete question of the file");
    return 0;
}
