#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

namespace Torvane::SDK {

class TvCatogery {
public:
    /// Base64 of the gzip stream of the text in UTF-16.
    static std::string Compress(std::string_view s);
    /// Throws for a text that is not Base64 or not gzip data.
    static std::string Decompress(std::string_view s);

    /// Without decimals: "1050" becomes "1K".
    static std::string NumberToUnit(std::string_view value);
    static std::string CombineFloat(std::string_view value, int lenth = 2);
    static std::string NumberTrim(std::string_view s);

    /// Those constants in the tuple `Type::kPublicConstants` whose type is exactly T.
    template <class T, class Type>
    static std::vector<T> GetAllPublicConstantValues() {
        std::vector<T> values;
        const auto take = [&]<class Constant>(const Constant& constant) {
            if constexpr (std::is_same_v<Constant, T>) values.push_back(constant);
        };
        std::apply([&](const auto&... constants) { (take(constants), ...); }, Type::kPublicConstants);
        return values;
    }
};

}  // namespace Torvane::SDK
