/*
 * Decides which music actions follow a settings change, from the old and new switch state and
 * file.
 */
#include "models/Musikwechsel.h"

CMusikwechsel MusicChange(bool wasOn, const std::string& oldFile, bool isOn,
                          const std::string& newFile) {
    CMusikwechsel change;
    change.stopOld = newFile != oldFile;
    const bool running = wasOn && !change.stopOld;
    change.start = isOn && !running;
    change.stop = !isOn && running;
    return change;
}
