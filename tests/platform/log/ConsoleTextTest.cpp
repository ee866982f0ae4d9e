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

TEST(ConsoleText, ControlCharactersFromOutsideCanNeitherColourNorForgeALine) {
    const struct {
        std::string_view raw;
        std::string_view shown;
    } cases[] = {
        {"\x1b[31mred\x1b[0m", "\\x1b[31mred\\x1b[0m"},
        {"a.png\r\n12:00:00.000 error  forged", "a.png\\x0d\\x0a12:00:00.000 error  forged"},
        {std::string_view("nul\0bel\a\x7f", 9), "nul\\x00bel\\x07\\x7f"},
        {"txt.\u202egnp", "txt.\\u{202e}gnp"},
        {"\u2028\u2066\u0085", "\\u{2028}\\u{2066}\\u{0085}"},
        {"caf\u00e9 \u2013 \u4e2d\U0001F600 \\ \xe2\x80", "caf\u00e9 \u2013 \u4e2d\U0001F600 \\ \xe2\x80"},
    };
    for (const auto& [raw, shown] : cases) EXPECT_EQ(ConsoleText(raw, false), shown) << raw;
    EXPECT_EQ(ConsoleText("<color=#ff0000>\x1b]0;title\a</color>", true),
              "\x1b[38;2;255;0;0m\\x1b]0;title\\x07\x1b[39m");
}

}  // namespace
}  // namespace platform
