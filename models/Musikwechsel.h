#pragma once

#include <string>

// What the background music does when the settings are taken over: the music runs while its
// switch is on, and a new file replaces the old one from its beginning.
struct CMusikwechsel {
    bool stopOld = false; // the old file stops (it changed)
    bool start = false;   // the music starts from its beginning
    bool stop = false;    // the running music stops (switched off)
};

CMusikwechsel MusicChange(bool wasOn, const std::string& oldFile, bool isOn,
                          const std::string& newFile);
