/*
 * Turns the letters of one font into distance-field pictures in a shared atlas, and gives the
 * quads to draw them with. Quad asks PictureOf, which on a letter's first use has MakePicture load
 * the outline, reserve a place, trace it into a DistanceField and upload the result. Outlines come
 * in the font's units and pictures are in atlas pixels, kEm of them to the em. The typeface, the
 * atlas and the caches are made on first use and kept from then on.
 */
#include "platform/text/Font.h"

#include <fmt/core.h>
#include <ft2build.h>

#include <utility>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "platform/Engine.h"
#include "platform/core/Content.h"
#include "platform/graphics/Texture.h"
#include "platform/text/DistanceField.h"

namespace qv::Font {
namespace {

constexpr const char* kAddress = "Fonts/Comfortaa-Bold.ttf";
constexpr float kEm = 56;  // in the atlas's pixels
// Both the border around a letter and the spread of its field, so the field has faded to 0 by the
// picture's edge.
constexpr float kMargin = kSpread * kEm;
// Room for the letters of all the game's languages at once.
constexpr int kAtlasWidth = 2048;
constexpr int kAtlasHeight = 1024;
constexpr int kPiecesPerCurve = 5;

// The font's file, opened for the life of the process. `face` is null if it could not be read.
struct Typeface {
    Typeface() : bytes(Content::Read(kAddress).value_or("")) {
        const auto* data = reinterpret_cast<const FT_Byte*>(bytes.data());
        if (FT_Init_FreeType(&library) || FT_New_Memory_Face(library, data, std::ssize(bytes), 0, &face)) {
            // There is no other font, and a game without a word on its screens is of no use.
            Engine::Fail(fmt::format("The game's file {} is missing or damaged.", kAddress));
        }
    }
    ~Typeface() { FT_Done_FreeType(library); }

    // FreeType reads from this memory without copying it, so it must outlive the face.
    std::string bytes;
    FT_Library library = nullptr;
    FT_Face face = nullptr;
};

FT_Face Face() {
    static const Typeface typeface;
    return typeface.face;
}

// A letter that the font lacks is drawn and measured as a question mark.
FT_UInt IndexOf(char32_t code) { return FT_Get_Char_Index(Face(), Has(code) ? code : U'?'); }

// Follows a letter's contours, given in the font's units, and draws them into a distance field.
struct Tracer {
    // The font's y grows upwards, so the picture's first row is the letter's lowest.
    Vec2 Place(const FT_Vector* point) const { return Vec2(point->x, point->y) * scale - corner; }
    void LineTo(Vec2 point) { field.AddEdge(std::exchange(pen, point), point); }
    void CurveTo(Vec2 first, Vec2 second, Vec2 end) {
        const Vec2 start = pen;
        for (int i = 1; i < kPiecesPerCurve; ++i) {
            const float t = static_cast<float>(i) / kPiecesPerCurve, s = 1 - t;
            LineTo(s * s * (s * start + 3 * t * first) + t * t * (3 * s * second + t * end));
        }
        // The last piece ends on the given point itself, so rounding leaves no gap in the contour.
        LineTo(end);
    }

    static Tracer& Of(void* user) { return *static_cast<Tracer*>(user); }
    // Starts a contour without drawing. FreeType itself leads each contour back to its start, and
    // a result of 0 tells it to go on.
    static int Move(const FT_Vector* to, void* user) {
        Of(user).pen = Of(user).Place(to);
        return 0;
    }
    static int Line(const FT_Vector* to, void* user) {
        Of(user).LineTo(Of(user).Place(to));
        return 0;
    }
    static int Conic(const FT_Vector* control, const FT_Vector* to, void* user) {
        Tracer& tracer = Of(user);
        // A quadratic curve equals the cubic one whose control points lie two thirds of the way
        // from each end to its own: ends 0 and 6 with control 3 give 2 and 4.
        const Vec2 pull = 2.0f * tracer.Place(control), end = tracer.Place(to);
        tracer.CurveTo((tracer.pen + pull) / 3.0f, (end + pull) / 3.0f, end);
        return 0;
    }
    static int Cubic(const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* user) {
        Of(user).CurveTo(Of(user).Place(first), Of(user).Place(second), Of(user).Place(to));
        return 0;
    }

    DistanceField field;
    float scale;
    Vec2 corner;
    Vec2 pen;
};

// A letter's picture, in pixels: its corner as seen from the pen, its size, and its place in the atlas.
struct Picture {
    Vec2 corner, size, place;
};

// Fills the atlas row by row.
std::optional<Vec2> ReserveRoom(Vec2 size) {
    static Vec2 next{0, 0};
    static float rowHeight = 0;
    // A letter too wide for the rest of the row starts a new one below the tallest so far: at
    // (2000, 0) in a row 80 high, one 60 wide goes to (0, 80).
    if (next.x + size.x > kAtlasWidth) next = {0, next.y + std::exchange(rowHeight, 0)};
    if (size.x > kAtlasWidth || next.y + size.y > kAtlasHeight) return std::nullopt;
    rowHeight = std::max(rowHeight, size.y);
    return std::exchange(next, next + Vec2(size.x, 0));
}

std::optional<Picture> MakePicture(char32_t code) {
    if (!Face() || FT_Load_Glyph(Face(), IndexOf(code), FT_LOAD_NO_SCALE)) return std::nullopt;
    FT_Outline& outline = Face()->glyph->outline;
    // A space has no outline, so it takes no room and gets no picture.
    if (outline.n_points == 0) return std::nullopt;

    FT_BBox box;
    FT_Outline_Get_CBox(&outline, &box);
    const float scale = kEm / Face()->units_per_EM;
    // Rounding outwards to whole pixels keeps the letter and its margin inside, and the conversion
    // to integers below loses nothing.
    const Vec2 corner = glm::floor(Vec2(box.xMin, box.yMin) * scale - kMargin);
    const Vec2 size = glm::ceil(Vec2(box.xMax, box.yMax) * scale + kMargin) - corner;
    const std::optional<Vec2> place = ReserveRoom(size);
    if (!place) return std::nullopt;

    const glm::ivec2 pixels(size), at(*place);
    Tracer tracer{DistanceField(pixels.x, pixels.y, kMargin), scale, corner};
    const FT_Outline_Funcs steps{Tracer::Move, Tracer::Line, Tracer::Conic, Tracer::Cubic};
    FT_Outline_Decompose(&outline, &steps, &tracer);
    Atlas()->Update(at.x, at.y, pixels.x, pixels.y, tracer.field.Pixels().data());
    return Picture{corner, size, *place};
}

const std::optional<Picture>& PictureOf(char32_t code) {
    static std::unordered_map<char32_t, std::optional<Picture>> pictures;
    // A failure is stored as well, so a letter without a picture is not tried again at each
    // drawing.
    const auto [entry, isNew] = pictures.try_emplace(code);
    if (isNew) entry->second = MakePicture(code);
    return entry->second;
}

}  // namespace

bool Has(char32_t code) { return Face() && FT_Get_Char_Index(Face(), code) != 0; }

// The width is in ems: 600 units of 1000 give 0.6. A letter that cannot be measured stays at 0.
float Advance(char32_t code) {
    static std::unordered_map<char32_t, float> advances;
    const auto [entry, isNew] = advances.try_emplace(code);
    FT_Fixed units = 0;
    if (isNew && Face() && !FT_Get_Advance(Face(), IndexOf(code), FT_LOAD_NO_SCALE, &units)) {
        entry->second = static_cast<float>(units) / Face()->units_per_EM;
    }
    return entry->second;
}

std::optional<GlyphQuad> Quad(char32_t code, Vec2 pen, float size, float reach) {
    const std::optional<Picture>& picture = PictureOf(code);
    if (!picture) return std::nullopt;
    // The part of the margin that stays empty is not worth drawing.
    const Vec2 low(std::clamp(kMargin - reach * kEm, 0.5f, kMargin));
    // The same amount is cut from all four sides. A reach of 0 cuts the whole margin; a reach of
    // kSpread still cuts half a pixel, so that smoothing between pixels does not pick up a
    // neighbour in the atlas.
    const Vec2 high = picture->size - low;
    const Vec2 atlasSize(kAtlasWidth, kAtlasHeight);
    return GlyphQuad{pen + (picture->corner + low) * size / kEm, pen + (picture->corner + high) * size / kEm,
                     (picture->place + low) / atlasSize, (picture->place + high) / atlasSize};
}

const TexturePtr& Atlas() {
    static const TexturePtr atlas = Texture::FromPixels(kAtlasWidth, kAtlasHeight, Texture::Format::Alpha);
    return atlas;
}

}  // namespace qv::Font
