#pragma once

#include <map>
#include <string>

// The help context of every dialog, by the dialog's own constant, with the dialog's name.
// The player setup and the settings pages are not among them: the settings' page enumeration
// shares its name with the dice game's, so the two cannot be seen from one file.
std::map<int, std::string> DialogHelpContexts();
