/*
 * Checks that Base64 and gzip give back what went in, and that damaged input yields no value
 * instead of a partial one.
 */
#include "platform/crypto/Crypto.h"

#include <gtest/gtest.h>

#include "platform/crypto/Gzip.h"

namespace platform {
namespace {

TEST(Base64, ReadsEveryPaddingAndRefusesWhatDoesNotBelong) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"\xfb\xff\xfe", "+//+"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(ToBase64(bytes), text);
        // A line break at the end is accepted, even after empty text.
        EXPECT_EQ(FromBase64(std::string(text) + "\r\n"), bytes);
    }
    for (const char* text : {"Zg", "Z===", "====", "Zg==Zg==", "Zm-v"})
        EXPECT_EQ(FromBase64(text), std::nullopt) << text;
}

TEST(Gzip, RefusesAStreamThatIsCutShortOrGrowsTooLarge) {
    const std::string bytes(100'000, 'x');
    const std::string stream = Gzip(bytes);
    EXPECT_EQ(Gunzip(stream, bytes.size()), bytes);
    // The limit is inclusive: 100,000 bytes fit, and a limit of 99,999 refuses them.
    EXPECT_EQ(Gunzip(stream, bytes.size() - 1), std::nullopt);
    for (std::size_t length = 0; length < stream.size(); ++length) EXPECT_FALSE(Gunzip(stream.substr(0, length)));
}

}  // namespace
}  // namespace platform
