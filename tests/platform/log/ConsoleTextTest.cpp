/*
 * Checks how log text is prepared for a terminal and for listeners. The log's own colour becomes
 * an escape code for the one and a color tag for the other, while control characters within the
 * text are turned into visible escapes. Tags within the text pass unchanged, since they are
 * content and not the log's colour.
 */
#include "platform/log/ConsoleText.h"

#include <gtest/gtest.h>

#include "platform/log/Log.h"

namespace platform {
namespace {

TEST(ConsoleText, OnlyTheLogsOwnColourBecomesTheTerminalsCode) {
    EXPECT_EQ(ConsoleText("a->b!", "#ff8000", true), "\x1b[38;2;255;128;0ma->b!\x1b[39m");
    EXPECT_EQ(ConsoleText("a->b!", "#ff8000", false), "a->b!");
    // "none" is no hex colour, so the text stays bare even with colours on.
    EXPECT_EQ(ConsoleText("a", "none", true), "a");
    for (const char* outside : {"", "a < b > c", "<color=red>a</color>", "</color><color=red>", "<color=</color>"}) {
        EXPECT_EQ(ConsoleText(outside, "", true), outside);
        EXPECT_EQ(ConsoleText(outside, "#ff0000", true), std::string("\x1b[38;2;255;0;0m") + outside + "\x1b[39m");
    }
    // The line break is escaped before the tag goes round the text, so a listener gets one line.
    EXPECT_EQ(ListenerText("a\nb", "#ff8000"), "<color=#ff8000>a\\x0ab</color>");
    EXPECT_EQ(ListenerText("<color=red>a</color>", ""), "<color=red>a</color>");
}

TEST(ConsoleText, ControlCharactersFromOutsideCanNeitherColourNorForgeALine) {
    // Single bytes from \x80 to \x9f are escaped since some terminals obey them as controls;
    // within a whole UTF-8 character, such as the last case, they pass. Other stray bytes, like
    // \xc3, stay as they are. The explicit length of 9 keeps the zero byte in the text.
    const struct {
        std::string_view raw;
        std::string_view shown;
    } cases[] = {
        {"\x1b[31mred\x1b[0m", "\\x1b[31mred\\x1b[0m"},
        {"a.png\r\n12:00:00.000 error  forged", "a.png\\x0d\\x0a12:00:00.000 error  forged"},
        {std::string_view("nul\0bel\a\x7f", 9), "nul\\x00bel\\x07\\x7f"},
        {"txt.\u202egnp", "txt.\\u{202e}gnp"},
        {"\u2028\u2066\u0085", "\\u{2028}\\u{2066}\\u{0085}"},
        {"caf\u00e9 \u2013 \u4e2d\U0001F600 \\ \xe2\x80", "caf\u00e9 \u2013 \u4e2d\U0001F600 \\ \xe2\\x80"},
        {"\x9b"
         "31m \x85 \x80\x9f \xc3",
         "\\x9b31m \\x85 \\x80\\x9f \xc3"},
        {"\xf0\x9f\x98"
         "\x80",
         "\xf0\x9f\x98\x80"},
    };
    for (const auto& [raw, shown] : cases) {
        EXPECT_EQ(ConsoleText(raw, "", false), shown) << raw;
        EXPECT_EQ(ListenerText(raw, ""), shown) << raw;
    }
    // The log's own codes stay live around a text whose escape and bell are made visible.
    EXPECT_EQ(ConsoleText("\x1b]0;title\a", "#ff0000", true), "\x1b[38;2;255;0;0m\\x1b]0;title\\x07\x1b[39m");
}

TEST(Log, ItsListenersHearOutsideTextEscaped) {
    std::vector<std::string> heard;
    // Declared after heard, so it is destroyed first: its callback holds a reference to heard. The
    // line is copied into a string, as a view need not outlive the call.
    const LogListener listener([&](LogLevel, std::string_view line) { heard.emplace_back(line); },
                               LogListener::Console::Silence);
    Log::Error("bad \x1b[2J\r\nforged");
    Log::Write(LogLevel::Info, "<color=red>x</color>\a", "#00ff00");
    EXPECT_EQ(heard, (std::vector<std::string>{"bad \\x1b[2J\\x0d\\x0aforged",
                                               "<color=#00ff00><color=red>x</color>\\x07</color>"}));
}

}  // namespace
}  // namespace platform
