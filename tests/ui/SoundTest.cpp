#include "ui/sound/Klang.h"

#include <csignal>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Once a sound has played, a request to end the program (kill, the desktop session ending)
// still ends it: the sound library must not take the signal for itself.
TEST(SoundTest, TerminationStillEndsTheProgramAfterASound) {
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        CKlang sound;
        sound.Play(KONTORIX_DATA_DIR "/Geld3.wav", false);
        std::raise(SIGTERM);
        _exit(0); // only when the signal was swallowed
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status)) << "the program went on after SIGTERM";
    if (WIFSIGNALED(status)) {
        EXPECT_EQ(WTERMSIG(status), SIGTERM);
    }
}

} // namespace
