#pragma once

#include "core/KontorixDoc.h"

#include <filesystem>
#include <string>

// What the start says about the game the autosave kept.

// "Continue the last game?" with when it was kept and, one line each, the players who took part
// with their wealth, or out of the game.
std::string ContinueQuestion(const CKontorixDoc& kept, const std::string& when);

// A damaged autosave that will not be offered again: where it was put aside (empty when it
// could not be renamed).
std::string DamagedAutosaveMessage(const CKontorixDoc& doc, const std::filesystem::path& aside);

// For the status bar: the autosave cannot be written in the folder; the game goes on.
std::string AutosaveTroubleText(const CKontorixDoc& doc, const std::filesystem::path& folder);
