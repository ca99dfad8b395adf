#include <QApplication>
#include <gtest/gtest.h>

// The window tests run without a screen and without a sound device, also when CTest's
// environment is not there (the test list is read at build time).
int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER"))
        qputenv("SDL_AUDIODRIVER", "dummy");
    QApplication app(argc, argv);
    // A closed main window must not end the nested event loops of the tests.
    QApplication::setQuitOnLastWindowClosed(false);
    Q_INIT_RESOURCE(bitmaps);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
