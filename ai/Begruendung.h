#pragma once

#include <string>
#include <utility>
#include <vector>

class CKontorixDoc;

// Why a computer player decided as it did, kept apart from the words so that it reads in the
// language in force when shown.
struct CGrund {
    CGrund() = default;
    CGrund(int text, std::vector<long long> amounts = {}, int shop = -1, int chainNumber = 0)
        : offset(text), money(std::move(amounts)), field(shop), chain(chainNumber) {}

    int offset = 0;               // 0: nothing to say
    std::vector<long long> money; // %1..%4 as money, %#1..%#4 as plain numbers
    int field = -1;               // %S
    int chain = 0;                // %K
    // Expected shares of all wealth in per cent, from a look-ahead: the choice and the best
    // alternative. Negative when the decision was not looked ahead.
    int share = -1;
    int otherShare = -1;

    bool Empty() const { return offset == 0; }
};

std::string ReasonText(const CKontorixDoc& doc, const CGrund& reason);
