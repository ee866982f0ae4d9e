#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/json/Enum.h"
#include "platform/scene/Node.h"
#include "platform/text/DateTime.h"

namespace Torvane::SDK {

class GameUtils {
public:
    enum class Encoding { Utf8, Utf16 };
    /// Null stands for no array.
    using Bytes = std::shared_ptr<const std::string>;

    // Digests and encodings.

    static std::string MD5String(std::string_view content);
    /// A text that cannot be put into the encoding comes back unchanged.
    static std::string Base64Encode(std::string_view source, Encoding encodeType = Encoding::Utf8);
    static std::string UrlEncode(std::string_view value);
    /// Gives `bytes` itself when all of it is asked for and nothing needs escaping, unless a new array is demanded.
    static Bytes UrlEncode(const Bytes& bytes, int offset, int count, bool alwaysCreateNewReturnValue = false);
    static bool IsUrlSafeChar(char ch);
    static char IntToHex(int n);
    /// False for no array and a count of 0; throws when the range does not lie in the array.
    static bool ValidateUrlEncodingParameters(const Bytes& bytes, int offset, int count);

    // Texts.

    /// A fresh GUID: 36 lower-case characters with hyphens.
    static std::string getuuId();
    static std::string getRandomString(int length);
    /// The member's name, which is how game codes and event names are sent.
    template <platform::DescribedEnum E>
    static std::string s(E e) {
        return platform::NameOf(e);
    }
    static std::string str(std::int64_t value);
    static bool IsEmail(std::string_view inputData);

    // Times. The first two count from 1970 on the clock that `dateTime` was read from.

    static std::int64_t ToMilliseconds(platform::DateTime dateTime);
    static std::int64_t ToSeconds(platform::DateTime dateTime);
    /// From local time to UTC plus `hours`.
    static platform::DateTime ConvertTimeToUtc(platform::DateTime dateTime, double hours = 8.0);

    // Numbers.

    /// Rounded below 1000; from there on cut to two decimals, with "K", "M", "B" or "KB".
    static std::string ConvertToKMB(double data, int decimalPlaces = 2);
    /// Cut to two decimals, in the number's own width.
    static double Decimal2(double num);
    static float Decimal2(float num);
    /// "12345.67" becomes "12.34K".
    static std::string NumberToUnit(std::string_view value);
    static std::string CombineFloat(std::string_view value, int lenth = 2);
    static std::string NumberTrim(std::string_view s);
    /// The sum of two amounts of the asset type `type`; whole for coins and props. Throws when one is no number.
    static std::string AddCurrency(std::string_view s, int type, std::string_view value);
    /// Rounds up.
    static int largest(double value);

    // The scene.

    /// The size of the same shape whose longer side is `frameSize`.
    static platform::Vec2 GetFitSize(platform::Vec2 oriSize, float frameSize);
    static platform::Node* AddChild(platform::Node* trans);
    static void ClearChildren(platform::Node* trans);
    static void resetRectTransform(platform::Node* rect);
    template <class T>
    static T* AddComponent(platform::Node* tran) {
        return tran->GetOrAdd<T>();
    }
};

}  // namespace Torvane::SDK
