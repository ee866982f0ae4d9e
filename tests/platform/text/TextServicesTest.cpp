/*
 * Checks the text helpers at their edges: numbers, placeholders, Unicode, dates and translated
 * terms. They are plain calls that share no state; only the terms read files, from a temporary
 * folder. Parsers answer bad input with an empty optional, conversions stop at the ends of their
 * range, and a broken term file throws.
 */
#include <gmock/gmock.h>

#include <climits>
#include <cmath>

#include "platform/storage/Files.h"
#include "platform/text/DateTime.h"
#include "platform/text/Format.h"
#include "platform/text/Terms.h"
#include "platform/text/Unicode.h"
#include "support/TempFolder.h"

namespace platform {
namespace {

TEST(Numbers, AreWrittenPlainlyAndRoundedAsTheyRead) {
    // Rounding goes by the decimal digits as written: 1.005 gives 1.01 although the nearest double
    // lies slightly below it. A result of zero loses its minus sign. An enormous exponent is left
    // as it stands, since writing it out would take a billion zeros.
    const std::pair<std::string, const char*> cases[] = {
        {NumberText(2.f / 7), "0.2857143"},   {NumberText(1e20f), "100000000000000000000"},
        {NumberText(-1.5e-5), "-0.000015"},   {NumberText(-0.0), "0"},
        {FixedText(1.005, 2), "1.01"},        {FixedText(99.96, 1), "100.0"},
        {FixedText(-0.001, 2), "0.00"},       {FixedText(2.5, 0), "3"},
        {TrimmedText(100.00004, 4), "100"},   {GroupedText(-123456.789), "-123,456.79"},
        {ExpandExponent("0.015E+02"), "1.5"}, {ExpandExponent("1E+999999999"), "1E+999999999"},
        {ExpandExponent("-e5"), "-e5"},       {ExpandExponent("hello"), "hello"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

TEST(Numbers, ParseOnlyWholeFiniteTextsAndConvertWithoutOverflow) {
    EXPECT_EQ(ParseInt(" +12 "), 12);
    EXPECT_EQ(ParseFloat("1E+07"), 1e7f);
    // The last text is one above the largest `int`.
    for (const char* text : {"", "1.0", "12a", "+-1", "2147483648"}) EXPECT_EQ(ParseInt(text), std::nullopt) << text;
    for (const char* text : {"nan", "inf", "1e39", "1,5"}) EXPECT_EQ(ParseFloat(text), std::nullopt) << text;

    // A half goes to the even neighbour here, whereas `FixedText` above turns 2.5 into 3.
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(-1e30), INT_MIN);
    EXPECT_EQ(TruncateToInt64(1e30), INT64_MAX);
    EXPECT_EQ(CeilToInt(NAN), 0);
}

TEST(Format, FillsWhatItCanAndLeavesTheRest) {
    // Doubled braces stand for single ones, so `{{{0}}}` becomes a brace, the argument and a
    // brace. The argument "{1}" is not searched for placeholders again.
    EXPECT_EQ(Format("{1} {0} {{{0}}} {2}", "{1}", 0.1f, true), "0.1 {1} {{1}} True");
    EXPECT_EQ(Format("{7} {} {x} {-1} {99999999999} } {", 1), "{7} {} {x} {-1} {99999999999} } {");
}

TEST(Unicode, ReplacesWhatIsNoCharacter) {
    EXPECT_EQ(CodePoints("a！😀"), U"a！😀");
    // A faulty sequence yields one replacement character however many bytes it has: an overlong
    // zero, a surrogate and a character cut short.
    EXPECT_EQ(CodePoints("\xC0\x80|\xED\xA0\x80|\xE2\x82"), U"\uFFFD|\uFFFD|\uFFFD");
    // The length is given because the text contains a zero byte. It holds half a surrogate pair,
    // an "x" and a single left-over byte.
    EXPECT_EQ(Utf16ToUtf8(std::string_view("\x3D\xD8x\0y", 5)), "\uFFFDx\uFFFD");
    EXPECT_EQ(Utf8Prefix("é😀x", 2), "é😀");
}

TEST(DateTime, ReadsRealDatesOnly) {
    EXPECT_EQ(DateTime::Parse("2026-01-15 12:00:00")->UnixSeconds(), 1'768'478'400);
    EXPECT_EQ(DateTime::Parse("2024/2/29T7:05:09.25Z")->Format("dd.MM.yyyy HH:mm:ss.fff"), "29.02.2024 07:05:09.250");
    EXPECT_EQ(DateTime::Parse("2026-03-09"), DateTime(2026, 3, 9));
    for (const char* text : {"", "2025-02-29", "2026-13-01", "2026-01-01 24:00:00", "0000-01-01", "2026-01-01 x"}) {
        EXPECT_EQ(DateTime::Parse(text), std::nullopt) << text;
    }
}

TEST(DateTime, CountsAcrossTheEpochAndStopsAtTheEndsOfTheCalendar) {
    // Half a second before the epoch rounds down to second -1, not towards zero, so it falls on
    // the day before.
    const DateTime eve = DateTime().AddSeconds(-0.5);
    EXPECT_EQ(eve.Format(), "1969-12-31 23:59:59");
    EXPECT_EQ(eve.UnixSeconds(), -1);
    EXPECT_EQ(DateTime().DaysSince(eve.Date()), 1);
    EXPECT_EQ(DateTime::FromUnixSeconds(INT64_MAX).Format(), "9999-12-31 23:59:59");
    EXPECT_EQ(DateTime::Earliest().AddDays(-1).Format(), "0001-01-01 00:00:00");
    // 12,600 seconds are three and a half hours.
    EXPECT_EQ(UtcOffsetText(-12'600), "-03:30");
}

TEST(Terms, FallBackOnEnglishAndThenOnTheTerm) {
    const TempFolder folder;
    ReplaceFile(folder.Path() / "en/a.json", R"({"CLAIM": "Claim"})");
    ReplaceFile(folder.Path() / "en/b.json", R"({"SKIP": "Skip"})");
    ReplaceFile(folder.Path() / "id/a.json", R"({"CLAIM": "Klaim"})");
    ReplaceFile(folder.Path() / "pt/broken.json", "[");

    const Terms terms(folder.Path(), "id");
    EXPECT_EQ(terms.Get("CLAIM"), "Klaim");
    EXPECT_EQ(terms.Get("SKIP"), "Skip");
    EXPECT_EQ(terms.Get("OTHER"), "OTHER");
    // There is no folder `xx`, so the English terms serve alone.
    EXPECT_EQ(Terms(folder.Path(), "xx").Get("CLAIM"), "Claim");
    // Files are read in the constructor, so a broken one is reported there and not at the first
    // `Get`.
    EXPECT_THAT([&] { Terms(folder.Path(), "pt"); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("broken.json")));
}

}  // namespace
}  // namespace platform
