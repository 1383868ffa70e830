/*
 * Checks line breaking, shrinking to fit, glyph coverage and UTF-8 decoding. Widths are measured
 * from the font or given with a tolerance, so the layout tests do not rest on exact glyph sizes.
 * The coverage test gathers the characters of the game's own language table, so a new translation
 * can make it fail until the font has its letters.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <set>

#include "platform/core/Content.h"
#include "platform/text/Font.h"
#include "platform/text/TextLayout.h"
#include "platform/text/Utf8.h"

namespace qv {
namespace {

TEST(TextLayoutTest, LinesBreakAtNewlinesAndSpacesButNeverInsideAWord) {
    const float oneWord = TextLayout::Of("meow", {}).extent.x;
    // A wrap width of 0 means no wrapping, and empty text still counts as one line. Two words and
    // a space fit into 2.5 words, so the third goes to a second line. A word wider than the limit
    // stays whole on its own line.
    const struct {
        const char* text;
        float wrapWidth;
        int lines;
    } cases[] = {{"", 0, 1},
                 {"meow meow meow", 0, 1},
                 {"meow\n\nmeow", 0, 3},
                 {"meow meow meow", oneWord, 3},
                 {"meow meow meow", oneWord * 2.5f, 2},
                 {"meowmeowmeow meow", oneWord, 2}};
    for (const auto& [text, wrapWidth, lines] : cases) {
        EXPECT_EQ(TextLayout::Of(text, {.wrapWidth = wrapWidth}).lineCount, lines) << text << " in " << wrapWidth;
    }
}

TEST(TextLayoutTest, TextShrinksOnlyAsFarAsItMustAndMay) {
    const char* text = "Tidak, terima kasih";
    EXPECT_EQ(TextLayout::Fitted(text, {.size = 60}, {2000, 100}, 20).size, 60);
    EXPECT_NEAR(TextLayout::Fitted(text, {.size = 60}, {400, 100}, 20).extent.x, 400, 1);
    // No size fits a negative width, so shrinking stops at the smallest size allowed, 20.
    EXPECT_EQ(TextLayout::Fitted(text, {.size = 60}, {-5, 100}, 20).size, 20);

    const TextLayout wrapped = TextLayout::Fitted(text, {.size = 60, .wrapWidth = 400}, {400, 110}, 20);
    EXPECT_EQ(wrapped.lineCount, 2);
    EXPECT_LE(wrapped.extent.y, 110);
}

TEST(TextLayoutTest, EveryLetterOfEveryLanguageIsInTheFontAndFitsTheAtlas) {
    std::set<char32_t> codes;
    for (const auto& row : nlohmann::json::parse(Content::Read("Json/language_table.json").value())) {
        for (const char* language : {"English", "Russian", "Vietnamese", "Indonesian", "Portuguese"}) {
            for (char32_t code : Utf8::Decode(row.at(language).get<std::string>())) codes.insert(code);
        }
    }
    // Adds the printable ASCII characters, which may be needed even if no translation uses them.
    for (char32_t code = U'!'; code <= U'~'; ++code) codes.insert(code);
    for (char32_t code : codes) {
        // Spaces and control characters such as newlines draw nothing, so no glyph is asked of
        // them.
        if (code > U' ') {
            EXPECT_TRUE(Font::Has(code) && Font::Quad(code, {0, 0}, 40)) << "U+" << std::hex << int(code);
        }
    }
}

TEST(TextLayoutTest, DamagedUtf8CostsOnlyTheDamagedCharacter) {
    EXPECT_EQ(Utf8::Decode("aя\xe1\xbb\x87"), U"aя\u1ec7");
    // A stray byte, a lead byte without its follower and an invalid byte each become one "?", and
    // the "z" after each survives. The two bytes left of a cut three-byte character give a single
    // "?".
    EXPECT_EQ(Utf8::Decode("\x80z\xd1z\xffz\xe1\xbb"), U"?z?z?z?");
}

}  // namespace
}  // namespace qv
