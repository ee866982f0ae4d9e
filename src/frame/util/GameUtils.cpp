/*
 * Offers helpers for encodings, ids, times, amounts and scene nodes, for the most part thin layers
 * over the platform. Number texts go to `Abbreviation`, which cuts characters, while
 * `ConvertToKMB` and `Decimal2` calculate with the number itself. Amounts are read through
 * `ObjectCategory::SafeParse`, so one that is no number throws. `getuuId` and `getRandomString`
 * draw from two separate generators.
 */
#include "frame/util/GameUtils.h"

#include <fmt/core.h>

#include <cmath>

#include "frame/currency/Balances.h"
#include "frame/util/Abbreviation.h"
#include "frame/util/ObjectCategory.h"
#include "platform/crypto/Crypto.h"
#include "platform/runtime/Runtime.h"
#include "platform/text/Numbers.h"
#include "platform/text/Regex.h"
#include "platform/text/Unicode.h"
#include "platform/web/Url.h"

namespace Torvane::SDK {
namespace {

using platform::DateTime;
using platform::NumberText;

/// Apart from the game's generator, so that traffic does not change the board and a fixed seed does not repeat ids.
struct IdSource {
    platform::Random random{platform::Random(platform::TheEnvironment().seed).Next() ^
                            static_cast<std::uint64_t>(platform::TheClock().UtcMilliseconds())};
};

template <class T>
T CutToHundredths(T number) {
    // Cuts toward zero: 1.999 becomes 199.9, then 199, then 1.99. A number so large that the
    // product overflows is given back as it came.
    const T cut = std::trunc(number * 100) / 100;
    return std::isfinite(cut) ? cut : number;
}

}  // namespace

std::string GameUtils::MD5String(std::string_view content) {
    return platform::Md5Hex(content);
}

std::string GameUtils::Base64Encode(std::string_view source, Encoding encodeType) {
    if (encodeType == Encoding::Utf8) return platform::ToBase64(source);
    const std::string bytes = platform::Utf8ToUtf16(source);
    // Converting back and comparing shows whether the text survived the change to UTF-16; Base64
    // is made only if it did.
    return platform::Utf16ToUtf8(bytes) == source ? platform::ToBase64(bytes) : std::string(source);
}

std::string GameUtils::UrlEncode(std::string_view value) {
    return platform::FormEncode(value);
}

GameUtils::Bytes GameUtils::UrlEncode(const Bytes& bytes, int offset, int count, bool alwaysCreateNewReturnValue) {
    if (!ValidateUrlEncodingParameters(bytes, offset, count)) return nullptr;
    std::string encoded = UrlEncode(std::string_view(*bytes).substr(offset, count));
    if (encoded == *bytes && !alwaysCreateNewReturnValue) return bytes;
    return std::make_shared<const std::string>(std::move(encoded));
}

bool GameUtils::IsUrlSafeChar(char ch) {
    return platform::IsFormSafe(ch);
}

char GameUtils::IntToHex(int n) {
    // The mask keeps the index within the sixteen digits: 10 gives 'A', and 26 gives 'A' too.
    return "0123456789ABCDEF"[n & 15];
}

bool GameUtils::ValidateUrlEncodingParameters(const Bytes& bytes, int offset, int count) {
    if (!bytes && count == 0) return false;
    if (!bytes) throw std::invalid_argument("No bytes to encode");
    // Subtracting the offset from the size, rather than adding it to `count`, avoids an overflow
    // of int. An offset equal to the size passes with a count of 0.
    if (offset < 0 || count < 0 || count > std::ssize(*bytes) - offset) {
        throw std::out_of_range("The range to encode lies outside the bytes");
    }
    return true;
}

std::string GameUtils::getuuId() {
    platform::Random& random = platform::Slot<IdSource>().random;
    // Two draws supply the 122 free bits of the id: 32, 16 and 12 from `high`, then 14 and 48 from
    // `low`. `0x8000 | low >> 50` lies between 8000 and bfff, so the fourth group starts with 8,
    // 9, a or b.
    const std::uint64_t high = random.Next();
    const std::uint64_t low = random.Next();
    // The "4" and the two fixed bits after the third hyphen mark a random GUID.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xFFFF, high & 0xFFF,
                       0x8000 | low >> 50, low & 0xFFFF'FFFF'FFFF);
}

std::string GameUtils::getRandomString(int length) {
    constexpr std::string_view kPool = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ123456789";
    // The pool's first 32 characters are all letters, so the text cannot start with a digit. That
    // first character is always set, so a length of 0 or less still gives one.
    constexpr int kPoolOfFirst = 32;
    // Uses the shared generator, unlike `getuuId`, so a call here shifts the numbers that its
    // other users draw next.
    platform::Random& random = platform::TheRandom();
    std::string text(1, kPool[random.Below(0, kPoolOfFirst)]);
    while (std::ssize(text) < length) text += kPool[random.Below(0, static_cast<int>(kPool.size()))];
    return text;
}

std::string GameUtils::str(std::int64_t value) {
    return NumberText(value);
}

bool GameUtils::IsEmail(std::string_view inputData) {
    // Blanks around the address are accepted. The domain needs a dot, and its last label two to
    // five word characters: "com" matches, "museum" does not.
    static const platform::Regex kEmail(R"(^\s*([A-Za-z0-9_-]+(\.\w+)*@(\w+\.)+\w{2,5})\s*$)");
    return kEmail.IsMatch(inputData);
}

std::int64_t GameUtils::ToMilliseconds(DateTime dateTime) {
    return dateTime.UnixMilliseconds();
}

std::int64_t GameUtils::ToSeconds(DateTime dateTime) {
    // Rounds instead of cutting: 10.7 seconds after the start of 1970 give 11, while
    // `ToMilliseconds` gives 10700.
    return platform::RoundToInt64(dateTime.SecondsSince(DateTime()));
}

DateTime GameUtils::ConvertTimeToUtc(DateTime dateTime, double hours) {
    const std::int64_t zone = platform::TheEnvironment().wallClock->ZoneMilliseconds();
    // Taking the zone's offset away gives UTC. At an offset of two hours, 15:00 becomes 13:00, and
    // the default of 8 hours then makes it 21:00.
    return DateTime::FromUnixMilliseconds(dateTime.UnixMilliseconds() - zone).AddHours(hours);
}

std::string GameUtils::ConvertToKMB(double data, int decimalPlaces) {
    // Must run from the largest size to the smallest, because the first one that fits is taken.
    // The test uses the absolute value, so -1234567 becomes "-1.23M".
    constexpr std::pair<double, const char*> kUnits[] = {{1e12, "KB"}, {1e9, "B"}, {1e6, "M"}, {1e3, "K"}};
    for (const auto& [size, letters] : kUnits) {
        if (std::abs(data) >= size) return NumberText(Decimal2(data / size)) + letters;
    }
    return NumberText(platform::RoundHalfEven(data, decimalPlaces));
}

double GameUtils::Decimal2(double num) {
    return CutToHundredths(num);
}

float GameUtils::Decimal2(float num) {
    return CutToHundredths(num);
}

std::string GameUtils::NumberToUnit(std::string_view value) {
    return Abbreviation::WithUnit(value, 2);
}

std::string GameUtils::CombineFloat(std::string_view value, int lenth) {
    return Abbreviation::CutDecimals(value, lenth);
}

std::string GameUtils::NumberTrim(std::string_view s) {
    return Abbreviation::TrimZeros(s);
}

std::string GameUtils::AddCurrency(std::string_view s, int type, std::string_view value) {
    const float sum = ObjectCategory::SafeParse(s) + ObjectCategory::SafeParse(value);
    const bool whole = type == AssetType::kCoins || type == AssetType::kProp;
    // The sum is rounded, not each amount: "1.4" and "1.4" make 2.8 and so "3" for coins.
    return whole ? NumberText(platform::RoundToInt64(sum)) : NumberText(sum);
}

int GameUtils::largest(double value) {
    return platform::CeilToInt(value);
}

platform::Vec2 GameUtils::GetFitSize(platform::Vec2 oriSize, float frameSize) {
    // Equal sides need no scaling, and returning here also keeps a size of 0 by 0 from being
    // divided by zero. Otherwise 200 by 100 in a frame of 50 becomes 50 by 25.
    if (oriSize.x == oriSize.y) return {frameSize, frameSize};
    return oriSize * frameSize / std::max(oriSize.x, oriSize.y);
}

platform::Node* GameUtils::AddChild(platform::Node* trans) {
    return platform::Node::Create("Child", trans);
}

void GameUtils::ClearChildren(platform::Node* trans) {
    // Walks its own copy of the list, so that destroying a child cannot disturb the loop. The last
    // child goes first.
    const std::vector<platform::Node*> children = trans->Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) (*child)->Destroy();
}

void GameUtils::resetRectTransform(platform::Node* rect) {
    rect->FillParent();
}

}  // namespace Torvane::SDK
