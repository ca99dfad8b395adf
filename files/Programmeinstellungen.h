#pragma once

#include "core/KontorixDoc.h"
#include "core/Spieler.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

// Settings the configuration file has no line for (speed, volumes, computer strengths, window
// state), kept as "name=value" lines in "Kontorix.conf" beside it. Unknown names are kept, so
// an older program does not drop what a newer one stored.
class CProgrammeinstellungen {
public:
    static constexpr const char* kFileName = "Kontorix.conf";

    // A missing or unreadable file leaves every value at its default.
    void Load(const std::filesystem::path& path);
    // False when the file cannot be written; the old file then stays as it was.
    bool Save(const std::filesystem::path& path) const;

    // The stored number, or the fallback when it is missing, not a number or outside low..high.
    int Number(const std::string& name, int fallback, int low, int high) const;
    void SetNumber(const std::string& name, int value);
    std::string Text(const std::string& name, const std::string& fallback = {}) const;
    void SetText(const std::string& name, const std::string& value);

    // Loudness of the game's sounds and of the music, 0 (silent) to 100 (full, the default).
    static constexpr int kMaxVolume = 100;
    int SoundVolume() const { return Number("soundVolume", kMaxVolume, 0, kMaxVolume); }
    void SetSoundVolume(int volume) { SetNumber("soundVolume", ClampVolume(volume)); }
    int MusicVolume() const { return Number("musicVolume", kMaxVolume, 0, kMaxVolume); }
    void SetMusicVolume(int volume) { SetNumber("musicVolume", ClampVolume(volume)); }

    // How well computer player 0..3 plays ("computerStrength1".."computerStrength4": 0 easy,
    // 1 normal, the default, 2 strong), and the strong player's processor time per decision.
    EStaerke ComputerStrength(int player) const;
    void SetComputerStrength(int player, EStaerke strength);
    static constexpr int kDefaultThinkMs = 100;
    int ThinkMs() const;
    void SetThinkMs(int ms);
    // The saved games last saved or loaded, newest first ("recentGame1".."recentGame5"), and the
    // folder the file dialogs open in: the last one's ("gameFolder"); empty when none.
    static constexpr int kRecentGames = 5;
    std::vector<std::filesystem::path> RecentGames() const;
    std::filesystem::path GameFolder() const;
    // Puts the file at the top of the recent games, once, and its folder into gameFolder.
    void RememberGame(const std::filesystem::path& file);

    // The stored strengths into the players of a game, and back.
    void ApplyComputerStrengths(std::array<CSpieler, kPlayerCount>& players) const;
    void StoreComputerStrengths(const std::array<CSpieler, kPlayerCount>& players);

    // The look chosen on the colours page ("colourBlindSafe", "highContrastPanel": 0, the
    // default, or 1) into the game's screen settings, and back.
    void ApplyLook(CKontorixDoc& doc) const;
    void StoreLook(const CKontorixDoc& doc);

private:
    static int ClampVolume(int volume) { return volume < 0 ? 0 : std::min(volume, kMaxVolume); }

    std::map<std::string, std::string> m_values;
};
