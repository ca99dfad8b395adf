#pragma once

#include <regex>
#include <string>
#include <vector>

// The English game speaks American English, and calls a fixed deposit a CD everywhere. The
// words a British text gives itself away by; empty when the text has none of them.
inline std::vector<std::string> BritishWords(const std::string& text) {
    static const std::regex british(
        R"(\b(cheques?|neighbou?rs?hood|neighbours?|holidays?|in the post|traffic wardens?|)"
        R"(colours?|favour(ite)?s?|centres?|theatres?|metres?|litres?|programmes?|)"
        R"(travell(ed|ing|er)|cancell(ed|ing)|jewellery|tyres?|lorr(y|ies)|petrol|)"
        R"(apologis(e|ed|es)|realis(e|ed|es)|organis(e|ed|es|ation)|recognis(e|ed|es)|)"
        R"(labour|honour|humour|behaviour|licence|defence|offence|grey|fortnight|)"
        R"(fixed deposits?)\b)",
        std::regex::icase);
    std::vector<std::string> found;
    for (std::sregex_iterator it(text.begin(), text.end(), british), end; it != end; ++it)
        found.push_back(it->str());
    return found;
}
