/*
 * Packs text for transport and unpacks it again, and offers the number display without decimals.
 * `Compress` and `Decompress` must stay exact mirrors: UTF-16, gzip, Base64 on the way in, and the
 * reverse on the way out.
 */
#include "frame/util/TvCatogery.h"

#include <stdexcept>

#include "frame/util/Abbreviation.h"
#include "platform/crypto/Crypto.h"
#include "platform/crypto/Gzip.h"
#include "platform/text/Unicode.h"

namespace Torvane::SDK {

std::string TvCatogery::Compress(std::string_view s) {
    return platform::ToBase64(platform::Gzip(platform::Utf8ToUtf16(s)));
}

std::string TvCatogery::Decompress(std::string_view s) {
    const std::optional<std::string> stream = platform::FromBase64(s);
    if (!stream) throw std::invalid_argument("The packed text is not Base64");
    const std::optional<std::string> bytes = platform::Gunzip(*stream);
    if (!bytes) throw std::invalid_argument("The packed text is not gzip data, or is too large");
    // The unpacked bytes are taken as UTF-16, so a stream made from UTF-8 text would come out
    // garbled.
    return platform::Utf16ToUtf8(*bytes);
}

std::string TvCatogery::NumberToUnit(std::string_view value) {
    // "1999" becomes "1.999", is cut to "1." and loses the point, which gives "1K".
    return Abbreviation::WithUnit(value, 0);
}

std::string TvCatogery::CombineFloat(std::string_view value, int lenth) {
    return Abbreviation::CutDecimals(value, lenth);
}

std::string TvCatogery::NumberTrim(std::string_view s) {
    return Abbreviation::TrimZeros(s);
}

}  // namespace Torvane::SDK
