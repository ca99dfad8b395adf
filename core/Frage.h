#pragma once

#include <string>

// One quiz statement as drawn from a question file.
struct CFrage {
    std::string statement;
    bool truth = true;
    std::string rightAnswer;
};
