#include "platform/log/ConsoleText.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(ConsoleText, AColourTagBecomesTheTerminalsCodeOrGoes) {
    EXPECT_EQ(ConsoleText("<color=#ff8000>a->b</color>!", true), "\x1b[38;2;255;128;0ma->b\x1b[39m!");
    EXPECT_EQ(ConsoleText("<color=#ff8000>a->b</color>!", false), "a->b!");
    EXPECT_EQ(ConsoleText("<color=none>a</color>", true), "a");
    for (const char* plain : {"", "a < b > c", "<color=red>a", "</color><color=red>", "<color=</color>"}) {
        EXPECT_EQ(ConsoleText(plain, true), plain);
    }
}

}  // namespace
}  // namespace platform
