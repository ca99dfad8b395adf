#include "core/Texte.h"

#include <gtest/gtest.h>
#include <string>

namespace {

struct CFill {
    const char* text;
    std::initializer_list<std::string_view> values;
    const char* expected;
};

TEST(FillInTest, ReplacesEachMarkByItsValueOnce) {
    const CFill cases[] = {
        {"%1 kündigt '%2 für %3'.",
         {"Anna", "Brand", "Apotheken"},
         "Anna kündigt 'Brand für Apotheken'."},
        {"between %1 and %2, again %1", {"1", "20"}, "between 1 and 20, again 1"},
        // A value is never read for marks, so a name cannot pull in another value.
        {"%1 pays %2", {"%2", "W$300"}, "%2 pays W$300"},
        // Percent signs that are no marks stay.
        {"5% more, 100%", {"x"}, "5% more, 100%"},
        // A mark without a value is left out rather than shown raw.
        {"%1 and %2", {"only"}, "only and "},
        {"ends with %", {}, "ends with %"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FillIn(c.text, c.values), c.expected) << c.text;
}

} // namespace
