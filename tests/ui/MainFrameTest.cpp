#include "TestWindow.h"
#include "ui/board/KontorixView.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

// Below four fifths of the small board the field labels cannot be read: the window keeps the
// board at least that large, in both layouts, and a small screen still holds the whole window.
TEST(MainFrameTest, TheWindowKeepsTheBoardReadable) {
    for (bool large : {false, true}) {
        CTestWindow w(large);
        w.Frame().resize(200, 150);
        QCoreApplication::processEvents();
        EXPECT_GE(w.View().width(), 640) << large;
        EXPECT_GE(w.View().height(), 368) << large;
        EXPECT_LE(w.Frame().minimumSizeHint().width(), 800) << large;
        EXPECT_LE(w.Frame().minimumSizeHint().height(), 600) << large;
    }
}

} // namespace
