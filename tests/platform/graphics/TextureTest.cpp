/*
 * Feeds damaged image bytes to the decoder and expects a false result.
 */
#include <gtest/gtest.h>

#include "platform/core/Content.h"
#include "platform/graphics/Texture.h"

namespace qv {
namespace {

TEST(Texture, ADamagedOrMissingImageIsAFailedLoad) {
    const std::string png = Content::Read("Art/app/icon.png").value();
    ASSERT_TRUE(Texture::Decode(png));

    const std::string gutted = png.substr(0, 200) + png.substr(png.size() - 12);
    // Bytes 16 to 19 of a PNG hold its width, high byte first, so this header claims 8,388,607
    // pixels.
    const std::string huge = std::string(png).replace(16, 4, "\x00\x7f\xff\xff", 4);
    for (const std::string& bytes : {std::string(), std::string("cat"), png.substr(0, png.size() / 2), gutted, huge}) {
        EXPECT_FALSE(Texture::Decode(bytes)) << bytes.size() << " bytes";
    }
    EXPECT_FALSE(Texture::Load("Art/none.png"));
}

}  // namespace
}  // namespace qv
