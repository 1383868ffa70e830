// Every reader of ours on sound files with random damage. Each must refuse the file or give something that can be used;
// the sanitizers see the rest. A repeat goes on with new damage: see docs/fuzzing.md.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "platform/assets/Catalog.h"
#include "platform/assets/JsonRecord.h"
#include "platform/audio/ClipReader.h"
#include "platform/core/Content.h"
#include "platform/graphics/Texture.h"
#include "platform/services/tcf/ConsentString.h"
#include "platform/services/tcf/VendorList.h"
#include "platform/settings/Settings.h"
#include "platform/text/Utf8.h"
#include "shell/state/DayStamp.h"
#include "support/Sounds.h"
#include "support/TestTrack.h"

namespace qv {
namespace {

// The engine starts from its default seed, so each run of the program draws the same damage in the
// same order. All tests share it, so adding a draw to one, or running a single test, changes what
// the others get. A limit of zero would divide by zero, so callers must pass at least one.
std::size_t Below(std::size_t limit) {
    static std::mt19937 dice;
    return dice() % limit;
}

std::string Mutated(std::string bytes) {
    // The four zero bytes are built by count, because a literal would end at the first of them.
    static const std::string kPieces[] = {
        "-",
        "0",
        "e38",
        "e-46",
        "e999",
        "2147483648",
        "99999999999999999999",
        "null",
        "[]",
        "{}",
        "\"",
        "\\u0000",
        "\\ud800",
        "../",
        "____",
        "\xff\xff\xff\xff",
        "\xff\xff\xff\x7f",
        std::string(4, '\0'),
        std::string(200, '['),
    };
    // One to three edits. A cut at position 0 leaves nothing, and the loop then stops, since a
    // position needs at least one byte to choose from.
    for (std::size_t edits = 1 + Below(3); edits > 0 && !bytes.empty(); --edits) {
        // Headers matter most, so half the edits fall near the start.
        const std::size_t at = Below(Below(2) ? bytes.size() : std::min<std::size_t>(bytes.size(), 64));
        const std::string& piece = kPieces[Below(std::size(kPieces))];
        switch (Below(7)) {
            case 0: bytes.resize(at); break;
            // The count may run past the end, here and in the replacement below, because the
            // string clips it. Only the position has to lie inside.
            case 1: bytes.erase(at, 1 + Below(16)); break;
            case 2: bytes.insert(at, piece); break;
            case 3: bytes.replace(at, piece.size(), piece); break;
            // The repeated piece is copied out before the insertion moves anything.
            case 4: bytes.insert(at, bytes.substr(Below(bytes.size()), Below(64))); break;
            // Values 5 and 6 both land here, so a flipped bit comes up twice as often as any other
            // edit.
            default: bytes[at] ^= static_cast<char>(1 << Below(8));
        }
    }
    return bytes;
}

// `Refusal` is the one exception that the reader may throw.
template <class Refusal = std::nullptr_t>
void Fuzz(const std::string& sound, int rounds, const std::function<void(const std::string&)>& read) {
    // The undamaged bytes go outside the try, so a reader that refuses them fails the test and
    // does not pass by refusing everything.
    read(sound);
    while (rounds-- > 0) {
        try {
            // A refusal ends this round alone. Any other exception leaves the function and fails
            // the test.
            read(Mutated(sound));
        } catch (const Refusal&) {
        }
    }
}

void Listen(const std::string& bytes) {
    const auto clip = AudioClip::Decode(bytes);
    if (!clip) return;
    ClipReader reader(clip);
    // The places are the middle, the start and then the end, so the reader has to jump back as
    // well as forward. With 100 samples it is asked for 50.5, 0.5 and 99.5, the last with no
    // sample after it.
    for (const std::int64_t sample : {clip->samples() / 2, std::int64_t{0}, clip->samples() - 1}) {
        EXPECT_TRUE(std::isfinite(reader.Between(static_cast<double>(sample) + 0.5).left));
    }
}

TEST(MutatedFiles, Settings) {
    Fuzz<SettingsError>(R"({"content": {"server": "http://a"}, "developer": {"themeIndex": 2, "auto": true}})", 1000,
                        [](const std::string& text) { EXPECT_LE(Settings::Parse(text).developer.themeIndex, 2); });
}

TEST(MutatedFiles, Catalog) {
    const std::string sound = R"({"a/b.asset": {"size": 12, "needs": ["c.mp3"], "sha256": ")" + Sha256("") + "\"}}";
    Fuzz<JsonError>(sound, 1000, [](const std::string& text) {
        for (const auto& [address, entry] : ParseCatalog(text)) {
            EXPECT_TRUE(Content::IsSafeAddress(address) && entry.size > 0 && IsSha256(entry.sha256)) << text;
        }
    });
}

TEST(MutatedFiles, Level) {
    const std::string sound = TestTrack().Hold(5, 4).Stretch2D(15).Finish(90).level().ToJson();
    Fuzz<LevelError>(sound, 100, [](const std::string& text) { MapData::Parse(text); });
}

TEST(MutatedFiles, Consent) {
    // No refusal type is named here, so these parsers must answer damage with a return value.
    Fuzz(ConsentString{18'000'000'000, "EN", 77, {1, 24}, {1, 8, 755}}.Encode(), 1000, ConsentString::Parse);
    Fuzz(R"({"vendors": {"755": {"id": 755}, "8": {"id": 8, "deletedDate": "2020-06-28"}}})", 500, VendorList::Parse);
}

TEST(MutatedFiles, DatesAndTexts) {
    for (const char* stamp : {"2027_3_1_18_3_59", "2027/03/01"}) Fuzz(stamp, 1000, DayStamp::DaysSince);
    Fuzz("2027-03-01T09:00:00", 1000, DateTime::FromIso);
    // The text mixes characters of one, two, three and four bytes, so damage can split each
    // length.
    Fuzz("Mèo кот 猫 🐈", 1000, Utf8::Decode);
}

TEST(MutatedFiles, Sounds) {
    Fuzz(WavFile(Tone(440), 0.005), 1000, Listen);
    Fuzz(*Content::Read("Assets/_Resources/MusicClip/SunbeamNap.mp3"), 30, Listen);
}

TEST(MutatedFiles, Images) {
    Fuzz(*Content::Read("Art/icons/coin.png"), 100, [](const std::string& bytes) { Texture::Decode(bytes); });
}

}  // namespace
}  // namespace qv
