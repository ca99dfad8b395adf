#include "ui/app/Start.h"

#include <QApplication>
#include <string_view>

int main(int argc, char* argv[]) {
    // The version and the options are printed without a screen, so they work without a display
    // too (a terminal over ssh, a package check).
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "-v" || arg == "--version" || arg == "-h" || arg == "-?" || arg == "--help" ||
            arg == "--help-all")
            qputenv("QT_QPA_PLATFORM", "minimal");
    }
    QApplication qt(argc, argv);
    return RunKontorix();
}
