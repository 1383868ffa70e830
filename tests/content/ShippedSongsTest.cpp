/*
 * Holds each song in the level table to the rules that make it playable: its files decode, its
 * loudness is even, its landings fall on notes, and a hand can follow them. Songs() reads the
 * names from the table, and each becomes the parameter of the ShippedSongTest cases, whose fixture
 * parses the level and finds the audio file. Loudness and note onsets are measured by the command
 * line programs sox and aubioonset, so both must be installed. A last test looks at all songs
 * together.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <set>
#include <sstream>

#include "platform/assets/JsonRecord.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Content.h"
#include "platform/graphics/Texture.h"
#include "run/level/MapData.h"
#include "run/level/TrackMetrics.h"
#include "shell/tables/AssetUtility.h"
#include "support/Process.h"

namespace qv {
namespace {

// A file that cannot be read becomes empty bytes, which go on to the parser or decoder like any
// others.
std::string Bytes(const std::string& address) { return Content::Read(address).value_or(""); }

std::vector<std::string> Songs() {
    std::vector<std::string> songs;
    const auto table = JsonRecord::Parse(Bytes(AssetUtility::GetDateTablePath("datatable_level")));
    // emplace_back returns the new empty string, and Read fills it in place, so the list gets one
    // entry for each row.
    for (const auto& [id, row] : table.Members()) row.Read("musicPath", songs.emplace_back());
    return songs;
}

MapData LevelOf(const std::string& song) { return MapData::Parse(Bytes(AssetUtility::GetLevelMapPath(song))); }

// Keeps the elements of the listed types in their order in the level, which the tests need to
// compare neighbours.
std::vector<ElementData> Landings(const MapData& level) {
    using enum CubeType;
    const std::set kLandings{Jump, JumpAccent, Hold, Floor, Follow, FollowEnd, Finish};
    std::vector<ElementData> landings = level.elements;
    std::erase_if(landings, [&](const ElementData& element) { return !kLandings.contains(element.CubeType); });
    return landings;
}

class ShippedSongTest : public testing::TestWithParam<std::string> {
protected:
    // Must stay declared before the audio path, which is initialised from it.
    const MapData level = LevelOf(GetParam());
    const std::string audio = Content::Path(level.songTrack.audio);
};

TEST_P(ShippedSongTest, IsCompleteAndEvenlyLoud) {
    EXPECT_TRUE(Texture::Decode(Bytes(AssetUtility::GetMusicIconPath(GetParam()))));
    EXPECT_TRUE(AudioClip::Decode(Bytes(AssetUtility::GetMusicClipPath(GetParam()))));
    const auto song = AudioClip::Decode(Bytes(level.songTrack.audio));
    ASSERT_TRUE(song);
    EXPECT_THAT(song->length(), testing::AllOf(testing::Ge(45), testing::Le(90)));
    // The music has to go on after the last element is reached.
    EXPECT_GT(song->length(), level.elements.back().musicTime);

    const std::string stats = Process::Run({"sox", audio, "-n", "stats"}).output;
    // Finds the label and reads the number behind it. stod skips the spaces and stops after the
    // first number, which is the overall column where sox prints one for each channel too.
    const auto decibels = [&](const std::string& row) { return std::stod(stats.substr(stats.find(row) + row.size())); };
    EXPECT_LT(decibels("Pk lev dB"), -0.5);
    // So any two songs are within 3 dB of each other.
    EXPECT_NEAR(decibels("RMS lev dB"), -17.2, 1.5);
}

TEST_P(ShippedSongTest, LandingsFallOnNotesThatAreHeard) {
    // The path is handed to the shell as $0, so spaces or quotes in it need no escaping. Messages
    // are dropped to keep them out of the numbers.
    std::istringstream printed(Process::Run({"sh", "-c", "aubioonset -i \"$0\" 2>/dev/null", audio}).output);
    const std::vector<float> onsets{std::istream_iterator<float>(printed), {}};
    ASSERT_FALSE(onsets.empty());

    std::vector<float> distances;
    for (const ElementData& landing : Landings(level)) {
        const auto distance = [&](float onset) { return std::abs(onset - landing.musicTime); };
        // min returns the nearest onset, not how far away it is, so the distance is worked out
        // once more.
        distances.push_back(distance(std::ranges::min(onsets, {}, distance)));
    }
    std::ranges::sort(distances);
    // This is the median: with 5 landings it is the third smallest distance. Over half of the
    // landings must be within 15 ms of an onset, while single ones may be further off.
    EXPECT_LE(distances[distances.size() / 2], 0.015f);
}

TEST_P(ShippedSongTest, TheRigReachesEachElementOnTime) {
    // The rig starts at depth 0, delayTime before the music. With a speed of 10 and a delay of 1,
    // an element at depth 25 is due at -1 + 25 / 10 = 1.5 s.
    float speed = level.forwardSpeed, depth = 0, time = -level.delayTime;
    for (const ElementData& element : level.elements) {
        time += (element.pos.z - depth) / speed;
        depth = element.pos.z;
        ASSERT_NEAR(time, element.musicTime, 0.002f) << element.name;
        ASSERT_LE(std::abs(element.pos.x), TrackMetrics::kMaxX);
        // The speed changes after the portal's own time is checked, because the way up to it is
        // still covered at the old speed.
        if (element.CubeType != CubeType::Portal) continue;
        speed = element.cameraType == kView2D ? level.forwardSpeedTwo : level.forwardSpeed;
    }
}

TEST_P(ShippedSongTest, AHandCanKeepUp) {
    constexpr float kFastestHand = 8;
    const auto landings = Landings(level);
    for (std::size_t i = 1; i < landings.size(); ++i) {
        const float seconds = landings[i].musicTime - landings[i - 1].musicTime;
        // Landings 0.25 s apart may lie at most 2 units apart across the track.
        ASSERT_LE(std::abs(landings[i].pos.x - landings[i - 1].pos.x), kFastestHand * seconds);
        if (i < 5) continue;
        // From i - 5 to i there are six landings and five gaps, which together must take more than
        // 0.99 s.
        ASSERT_GT(landings[i].musicTime - landings[i - 5].musicTime, 0.99f) << "over five landings in a second";
    }
}

// Along a hold or a follow run, its points and beads are what the player steers by.
TEST_P(ShippedSongTest, TheNextFourLandingsHavePoppedIn) {
    std::vector<float> depths;
    for (const ElementData& element : level.elements) {
        using enum CubeType;
        // A portal starts the list afresh, so no distance is measured across it.
        if (element.CubeType == Portal) depths.clear();
        if (std::set{Portal, Partner, Pickable, PickableContinuous}.contains(element.CubeType)) continue;
        depths.push_back(element.pos.z);
        depths.insert(depths.end(), element.holdPointList.begin(), element.holdPointList.end());
        if (element.CubeType == Hold) depths.push_back(element.pos.z - element.se.y);
        // Compares each depth with the fourth one before it, so from any landing the next four are
        // within the pop-in distance.
        for (std::size_t i = 4; i < depths.size(); ++i) {
            ASSERT_LE(depths[i] - depths[i - 4], TrackMetrics::kPopInDistance) << "at " << element.musicTime << " s";
        }
    }
}

// The song's name becomes part of the test's name, so names must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Each, ShippedSongTest, testing::ValuesIn(Songs()),
                         [](const auto& song) { return song.param; });

TEST(ShippedSongsTest, TheCatalogueUsesEveryElementAndMovement) {
    std::set<int> templates;
    std::set<ElementUpdateType> movements;
    std::size_t with2D = 0, withThemes = 0;
    for (const std::string& song : Songs()) {
        const auto elements = LevelOf(song).elements;
        for (const ElementData& element : elements) {
            templates.insert(element.id);
            movements.insert(element.updateType);
        }
        // The comparison adds 0 or 1, so a song counts once however many portals it has.
        with2D += std::ranges::count(elements, CubeType::Portal, &ElementData::CubeType) > 0;
        withThemes += std::ranges::any_of(elements, &ElementData::istheme);
    }
    // These two are exact, so a new template or movement in a level has to be entered here.
    EXPECT_EQ(templates.size(), 13);
    EXPECT_EQ(movements.size(), 4);
    // At least half of the songs, doubled to avoid rounding: of 7 songs, 4 are needed, as 2 * 4 >=
    // 7 and 2 * 3 is not.
    EXPECT_GE(2 * with2D, Songs().size());
    EXPECT_GT(withThemes, 0);
}

}  // namespace
}  // namespace qv
