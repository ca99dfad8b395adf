#pragma once

#include <QString>
#include <string>

// The game keeps its texts as UTF-8 strings; widgets take them as QString.
inline QString Text(const std::string& s) {
    return QString::fromStdString(s);
}
