#pragma once

#include "core/Frage.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

class CZufall;

// Number of complete three-line questions; 0 when the file cannot be read.
int CountQuestions(const std::filesystem::path& path);

// Draws one question, every question equally likely. Nothing when the file cannot be read;
// a file without a complete question gives its first lines, missing ones empty.
std::optional<CFrage> DrawQuestion(const std::filesystem::path& path, CZufall& random);
std::optional<CFrage> DrawQuestion(const std::vector<std::string>* lines, CZufall& random);
