/*
 * Checks that pictures keep their pixels through PNG, that unusable downloads give neither a
 * bitmap nor a sprite, and that a bitmap can tell a reader which area changed since the version it
 * last saw.
 */
#include "platform/draw/Bitmap.h"

#include <gtest/gtest.h>

#include "platform/draw/Sprite.h"

namespace platform {
namespace {

TEST(Bitmap, SurvivesPngUnchanged) {
    Bitmap bitmap(3, 2, {10, 20, 30, 255});
    // The alpha differs too, so a lost or multiplied-in alpha would show.
    bitmap.At(2, 1) = {200, 100, 50, 77};

    const std::optional<Bitmap> read = Bitmap::Decode(bitmap.EncodePng());

    ASSERT_TRUE(read);
    EXPECT_EQ(read->Bounds(), bitmap.Bounds());
    EXPECT_TRUE(std::ranges::equal(read->Pixels(), bitmap.Pixels()));
}

TEST(Bitmap, ReadsJpeg) {
    using namespace std::string_literals;
    // One mid-grey pixel: a flat quantisation table, a frame, two code tables of one code each, and the scan.
    const std::string oneCode = "\x01"s + std::string(16, '\0');
    const std::string jpeg = "\xFF\xD8\xFF\xDB\x00\x43\x00"s + std::string(64, '\x01') +
                             "\xFF\xC0\x00\x0B\x08\x00\x01\x00\x01\x01\x01\x11\x00"s + "\xFF\xC4\x00\x14\x00"s +
                             oneCode + "\xFF\xC4\x00\x14\x10"s + oneCode +
                             "\xFF\xDA\x00\x08\x01\x01\x00\x00\x3F\x00\x3F\xFF\xD9"s;

    const std::optional<Bitmap> read = Bitmap::Decode(jpeg);

    ASSERT_TRUE(read);
    EXPECT_EQ(read->At(0, 0), (Rgba{128, 128, 128, 255}));
}

TEST(Bitmap, RefusesWhatIsNoPictureOrTooLarge) {
    const std::string png = Bitmap(8, 8).EncodePng();
    // The last one is a sound PNG, one pixel wider than decoding allows.
    for (const std::string& bytes :
         {std::string(), std::string("<html>404</html>"), png.substr(0, 20), png.substr(0, 40),
          std::string("\xFF\xD8\xFF\xE0"), Bitmap(Bitmap::kMaxDecodedSide + 1, 1).EncodePng()}) {
        EXPECT_FALSE(Bitmap::Decode(bytes)) << bytes.size();
        EXPECT_FALSE(Sprite::FromEncoded("download", bytes));
    }
}

TEST(Bitmap, TellsEachReaderWhatChangedSinceItLooked) {
    Bitmap bitmap(100, 100);
    bitmap.MarkChanged({0, 0, 5, 5});
    const std::uint32_t seen = bitmap.Version();
    EXPECT_TRUE(bitmap.ChangedSince(seen).IsEmpty());

    bitmap.MarkChanged({10, 10, 20, 20});
    bitmap.MarkChanged({90, 15, 130, 30});
    // One rectangle around both changes, cut at the bitmap's edge: x from 10 to 130 becomes 10 to
    // 100. The change made before the version was read is not in it.
    EXPECT_EQ(bitmap.ChangedSince(seen), (PixelRect{10, 10, 100, 30}));

    // Small changes, but enough to push the two earlier ones out of what is remembered.
    for (int i = 0; i < 100; ++i) bitmap.MarkChanged({50, 50, 51, 51});
    EXPECT_EQ(bitmap.ChangedSince(seen), bitmap.Bounds()) << "the first changes are forgotten, so all must count";
}

}  // namespace
}  // namespace platform
