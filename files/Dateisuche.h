#pragma once

#include <filesystem>
#include <string>
#include <vector>

// A name without a folder: the current folder first, then the data folders. A name that is
// found nowhere comes back as it was given.
std::filesystem::path FindFile(const std::vector<std::filesystem::path>& dataDirs,
                               const std::string& name);
