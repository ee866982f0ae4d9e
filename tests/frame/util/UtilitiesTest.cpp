/*
 * Checks the small helpers for number texts, encodings, dates, JSON, singletons and logging,
 * mostly through tables of input and expected output. Tests that need just a pure function use
 * TEST. Those that depend on the clock, the settings or the log use the runtime fixture, and they
 * restart it when a changed environment has to take effect or when state must not carry over.
 */
#include <future>

#include "frame/currency/Balances.h"
#include "frame/log/CodeErrorTips.h"
#include "frame/log/GameExceptionTool.h"
#include "frame/log/TvDebug.h"
#include "frame/util/GameUtils.h"
#include "frame/util/ObjectCategory.h"
#include "frame/util/SDKMiniJson.h"
#include "frame/util/Singletion.h"
#include "frame/util/StaticCategory.h"
#include "frame/util/TvCatogery.h"
#include "support/RuntimeTest.h"

namespace Torvane::SDK {
namespace {

using testing::ElementsAre;
using Utilities = RuntimeTest;

TEST(NumberDisplay, AbbreviatesTextsByCutting) {
    // Digits are cut, not rounded, so 12345.67 gives 12.34K. A comma counts as a decimal point,
    // and closing zeros go. The units combine above a billion: 1234567890123 is 1234 B, shown as
    // 1.23KB, and 2E+18 is 2BB.
    const std::pair<const char*, const char*> cases[] = {
        {"999.456", "999.45"},
        {"100", "100"},
        {"0.10", "0.1"},
        {"10.00", "10"},
        {"1000", "1K"},
        {"1050", "1.05K"},
        {"12345.67", "12.34K"},
        {"1234,5", "1.23K"},
        {"1234567", "1.23M"},
        {"1234567890", "1.23B"},
        {"1234567890123", "1.23KB"},
        {"1.5E+07", "15M"},
        {"1E+07", "10M"},
        {"1,5E+07", "15M"},
        {"1.2345678E+03", "1.23K"},
        {"5E-05", "0"},
        {"2E+18", "2BB"},
        {"", ""},
    };
    for (const auto& [value, shown] : cases) EXPECT_EQ(StaticCategory::NumberToUnit(value, 1), shown) << value;
    // As a float, 0.29 is slightly less than 0.29, so cutting its exact value would give 0.28.
    EXPECT_EQ(StaticCategory::NumberToUnit(0.29f), "0.29");
    // Together the two calls drop the space, cut to two decimals and trim the closing zero, and
    // the comma stays a comma.
    EXPECT_EQ(StaticCategory::NumberTrimTemp(StaticCategory::CombineFloatTemp("1 0,509")), "10,5");
    EXPECT_EQ(GameUtils::NumberToUnit("1050"), "1.05K");
    EXPECT_EQ(TvCatogery::NumberToUnit("100999"), "100K");
}

TEST(NumberDisplay, AbbreviatesNumbersOfAnySize) {
    // 999.999 is below a thousand, so it gets no unit, although it is then shown as 1000. KB is
    // the largest unit here, so 5e20 becomes 500000000KB.
    const std::pair<double, const char*> cases[] = {
        {999.999, "1000"},   {0.125, "0.12"}, {2000, "2K"},          {-1500, "-1.5K"},
        {999999, "999.99K"}, {2.5e9, "2.5B"}, {5e20, "500000000KB"},
    };
    for (const auto& [value, shown] : cases) EXPECT_EQ(GameUtils::ConvertToKMB(value), shown);
    // A float near 30 million moves in steps of 2, so this needs the double version. The float 0.7
    // lies just under 0.7 and must not be cut to 0.69.
    EXPECT_EQ(GameUtils::Decimal2(30'000'000.129), 30'000'000.12);
    EXPECT_EQ(GameUtils::Decimal2(0.7f), 0.7f);
}

TEST(NumberDisplay, AddsCoinsAndPropsWholeAndCashAsItIs) {
    EXPECT_EQ(GameUtils::AddCurrency("1.25", AssetType::kCoins, "1.25"), "2");
    // The sum is beyond a 32-bit integer, so whole amounts need a wider type.
    EXPECT_EQ(GameUtils::AddCurrency("2000000000", AssetType::kProp, "2000000000"), "4000000000");
    // Adding 0.1 and 0.2 as doubles gives slightly more than 0.3, and that must not show in the
    // text.
    EXPECT_EQ(GameUtils::AddCurrency("0.1", AssetType::kCash, "0.2"), "0.3");
    EXPECT_THROW(GameUtils::AddCurrency("lots", AssetType::kCash, "1"), std::invalid_argument);
}

TEST(Encodings, MatchTheStandardTools) {
    // This text is chosen for its hash, which starts with eight zeros. They must be kept for the
    // result to have 32 digits.
    EXPECT_EQ(GameUtils::MD5String("jk8ssl"), "0000000018e6137ac2caab16074784a6");
    // printf '[{"é":"😀"}]' | iconv -t UTF-16LE | gzip -n | base64
    EXPECT_EQ(TvCatogery::Decompress("H4sIAAAAAAAAA4tmqGZQYngJxFZAbHuD4Z4SQy1DLAMAAlKXchgAAAA="), R"([{"é":"😀"}])");
    EXPECT_EQ(TvCatogery::Decompress(TvCatogery::Compress("é😀")), "é😀");
    // The first text is not Base64. The second is, but its bytes are not gzip data. Callers get
    // the same exception type for both.
    for (const char* text : {"not Base64!", "AAAA"}) EXPECT_THROW(TvCatogery::Decompress(text), std::invalid_argument);

    const auto bytes = std::make_shared<const std::string>("a b");
    // The numbers are an offset and a count: two bytes from index 1 are " b". From index 2 they
    // would run past the end of the three bytes.
    EXPECT_EQ(*GameUtils::UrlEncode(bytes, 1, 2), "+b");
    EXPECT_THROW(GameUtils::UrlEncode(bytes, 2, 2), std::out_of_range);
}

TEST(Encodings, TellAnEmailAddressWhateverItsLength) {
    for (const char* text : {"a@b.co", " first-1.last@mail.example.com\n"})
        EXPECT_TRUE(GameUtils::IsEmail(text)) << text;
    for (const char* text : {"", "a@b", "a+b@c.de", "a@b.museum", "a@b.co x"})
        EXPECT_FALSE(GameUtils::IsEmail(text)) << text;
    // A regular expression engine that recurses for each character could run out of stack on a
    // text this long.
    EXPECT_FALSE(GameUtils::IsEmail(std::string(200'000, 'a')));
}

TEST_F(Utilities, TimesAreShiftedFromTheDevicesZone) {
    environment.wallClock = std::make_shared<platform::VirtualWallClock>(0, -5 * 3'600'000);
    Restart();
    // 20:00 at five hours behind UTC is 01:00 UTC on the next day, and the result lies eight hours
    // after that.
    EXPECT_EQ(GameUtils::ConvertTimeToUtc({2026, 1, 15, 20}).Format(), "2026-01-16 09:00:00");
    // Exactly half a second goes down to 2 here, and one millisecond more goes up to 3.
    EXPECT_EQ(GameUtils::ToSeconds(platform::DateTime::FromUnixMilliseconds(2500)), 2);
    EXPECT_EQ(GameUtils::ToSeconds(platform::DateTime::FromUnixMilliseconds(2501)), 3);
}

TEST_F(Utilities, GuidsDoNotRepeatInALaterRunWithTheSameSeed) {
    const std::string first = GameUtils::getuuId();
    EXPECT_THAT(first, testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    Step();
    Restart();
    EXPECT_NE(GameUtils::getuuId(), first);
}

struct Award {
    float total = 0;
    int count = 5;
    LUMO_FIELDS(total, count)
};

TEST_F(Utilities, RecordsConvertByNameAndBadJsonOnlyWarns) {
    // The total is a text in Balances and a float in Award, so the value is converted as it is
    // copied by name. Balances gives no count, so the default of 5 stays.
    EXPECT_EQ(SDKMiniJson::Serialize(ObjectCategory::Convert<Award>(Balances{.total = "0.5"})),
              R"({"total":0.5,"count":5})");
    EXPECT_EQ(SDKMiniJson::Serialize(std::optional<Award>()), "");

    NXDebug::SetEnableLog(false);
    for (const char* text : {"", "null", "{", R"({"count":"x"})"}) EXPECT_FALSE(SDKMiniJson::Deserialize<Award>(text));
    // Four texts give no Award but just two warnings, and those are logged although the log was
    // switched off above.
    EXPECT_EQ(log.Count("JSON解析异常:"), 2);
}

struct Counter : Singletion<Counter> {
    int count = 0;
};

TEST_F(Utilities, ASingletonLastsUntilItIsDisposedOrTheRunEnds) {
    // Two threads may ask for the first instance at the same moment, and both must get the same
    // one.
    auto fromAnotherThread = std::async(std::launch::async, [] { return &Counter::Inst(); });
    Counter& first = Counter::Inst();
    EXPECT_EQ(fromAnotherThread.get(), &first);
    ++Counter::getInstance().count;
    first.Dispose();
    // The disposed object can still be read through an old reference. It is no longer the one that
    // Inst returns, as the fresh count of 0 shows.
    EXPECT_EQ(first.count, 1);
    EXPECT_EQ(Counter::Inst().count++, 0);
    Restart();
    EXPECT_EQ(Counter::Inst().count, 0);
}

TEST_F(Utilities, ASingletonsWaitRunsInRealTimeAndAtOnceBelowAMillisecond) {
    int runs = 0;
    platform::TheClock().SetTimeScale(0);
    // Below a millisecond the action runs inside the call, so runs is already 1 before any frame
    // has passed.
    Counter::Wait(0.0009f, [&] { ++runs; });
    Counter::Wait(0.5f, [&] { ++runs; });
    EXPECT_EQ(runs, 1);
    Wait(0.4);
    EXPECT_EQ(runs, 1);
    Wait(0.1);
    EXPECT_EQ(runs, 2);
}

TEST_F(Utilities, TheSdkLogIsColouredAndCanBeSwitchedOff) {
    // The colour parts are scaled to 255: 0.1 becomes 25.5, rounded to 26, which is 1a. The Wheel
    // colour is not listed and falls back to 808080.
    environment.settings = R"({"TvDebugColorConfig": {"infoList": [{"index": 1, "color": [1, 0, 0.1]}]}})";
    Restart();
    TvDebug::Log("plain");
    TvDebug::LogFormat("{0} left", ColorType::Ad, 3);
    // Without arguments the braces are printed as they stand.
    TvDebug::Log("{0}", ColorType::Wheel);
    NXDebug::SetEnableLog(false);
    TvDebug::Log("unheard");
    NXDebug::LogError("unheard");
    EXPECT_THAT(log.Lines(), ElementsAre("TvSDK->plain", "<color=#ff001a>TvSDK->3 left</color>",
                                         "<color=#808080>TvSDK->{0}</color>"));
}

TEST_F(Utilities, ErrorsAreCapturedOnceAndHaveTips) {
    std::vector<std::string> heard;
    GameExceptionTool::AddListener([&](const GameException& error) { heard.emplace_back(error.what()); });
    // An empty listener must be accepted and passed over when an error comes.
    GameExceptionTool::AddListener(nullptr);
    GameExceptionTool::Init();
    // The second Init must not subscribe again, or "grave" would be heard twice.
    GameExceptionTool::Init();
    platform::Log::Warning("mild");
    platform::Log::Error("grave");
    EXPECT_THAT(heard, ElementsAre("grave"));

    EXPECT_THAT(CodeErrorTips::GetTips(-1), testing::HasSubstr("server"));
    EXPECT_EQ(CodeErrorTips::GetTips(12345), "");
    EXPECT_THAT((TvCatogery::GetAllPublicConstantValues<std::string_view, CFPath>()), ElementsAre(CFPath::GEPath));
}

}  // namespace
}  // namespace Torvane::SDK
