/*
 * Decodes a PNG with stb_image and keeps its alpha alone, one byte to a pixel, for lookups by
 * relative place.
 */
#include "platform/widgets/scratching/AlphaMap.h"

#include <stb_image.h>

#include <memory>

#include "platform/core/Content.h"
#include "platform/core/Log.h"

namespace qv {

AlphaMap AlphaMap::Load(const std::string& address) {
    const std::string png = Content::Read(address).value_or("");
    AlphaMap map;
    int channels = 0;
    // The 4 asks for RGBA whatever the file holds; a picture without alpha comes out opaque.
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> rgba(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(png.data()), static_cast<int>(png.size()), &map.width,
                              &map.height, &channels, 4),
        stbi_image_free);
    if (!rgba) {
        Log::Error("The image {} is missing or damaged", address);
        return {};
    }
    for (int i = 0; i < map.width * map.height; ++i) map.values.push_back(rgba.get()[i * 4 + 3]);
    return map;
}

std::uint8_t AlphaMap::At(Vec2 uv) const {
    // Floored, because a plain cast would turn -0.3 into pixel 0 instead of -1, which is outside.
    // A uv of exactly 1 is outside too.
    const glm::ivec2 pixel(glm::floor(uv * Size()));
    if (pixel.x < 0 || pixel.y < 0 || pixel.x >= width || pixel.y >= height) return 0;
    return values[pixel.y * width + pixel.x];
}

}  // namespace qv
