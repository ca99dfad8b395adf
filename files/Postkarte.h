#pragma once

#include <filesystem>
#include <string>
#include <vector>

class CZufall;

// One mail card: the text, money (positive received, negative paid) and a target field.
struct CPostkarte {
    std::string text;
    int money = 0;
    int target = -1; // -1: the piece stays
    bool HasTarget() const { return target >= 0; }
};

// Draws one card, every card equally likely. A file that is missing or holds no complete
// card gives the empty card; a target outside the board means no move.
CPostkarte DrawMailCard(const std::filesystem::path& path, CZufall& random);
CPostkarte DrawMailCard(const std::vector<std::string>* lines, CZufall& random);
