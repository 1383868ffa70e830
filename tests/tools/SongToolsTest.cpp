/*
 * Runs the song tools as separate processes and checks what they write and report. A small text
 * score goes through the song script to a JSON chart, and make_level turns the chart into a level
 * asset. The tests compare the finished level with worked positions, then break the score or the
 * chart and expect an error that points back to the score. The last test draws an existing level
 * as SVG.
 */
#include <gmock/gmock.h>

#include <functional>

#include "platform/core/Content.h"
#include "run/level/MapData.h"
#include "run/level/TrackMetrics.h"
#include "shell/tables/AssetUtility.h"
#include "support/Process.h"
#include "support/TemporaryFolder.h"

namespace qv {
namespace {

using testing::HasSubstr;

// At 120 quarter notes a minute a bar lasts two seconds. The chart is on line 9.
constexpr std::string_view kScore = R"(tempo 120
speed 10
speed2d 5
voice lead 12 lead
section only 6
chords: C | G7
lead: C2 E2 G2 c2 | B2 G2 F2 D2
# The track
chart: o.op h--. [..c c~~c .].. F
play only
preview only
)";

// Each test has its own folder, where the score, the chart and the asset lie side by side under
// fixed names.
class SongToolsTest : public testing::Test {
protected:
    // Makes the level of the score, with one piece of its text changed.
    Process::Result Make(std::string_view piece = "", std::string_view replacement = "") {
        std::string score(kScore);
        // Changes the first occurrence only. With no arguments nothing changes, and a piece that
        // the score lacks makes replace throw, so a case cannot quietly test the unchanged score.
        score.replace(score.find(piece), piece.size(), replacement);
        const auto song = Process::Run({PYTHON, "-B", MAKE_SONG, folder.Write("tune.score", score), "--grooves",
                                        folder.Write("grooves.txt", ""), "--address", "Songs/tune.mp3", "--chart",
                                        folder / "chart.json"});
        // A score that the script refuses never reaches make_level, and the result then holds the
        // script's own message.
        if (song.status != 0) return song;
        return Process::Run({Process::Program("make_level"), folder / "chart.json", folder / "tune.asset"});
    }

    TemporaryFolder folder;
};

TEST_F(SongToolsTest, AChartBecomesATrack) {
    const auto result = Make();
    ASSERT_EQ(result.status, 0) << result.output;
    const auto elements = MapData::Parse(folder.Read("tune.asset")).elements;

    // Name, depth and jump length. A chart sign here lasts half a second, which is 5 units at
    // speed 10 and 2.5 at the 2D speed of 5. So the two `o` lie 10 apart, and the pick-ups between
    // the portals 2.5 apart.
    const std::tuple<const char*, float, float> expected[] = {
        {"Start", 0, 10.5f},     {"Jump", 10.5f, 10},      {"Jump", 20.5f, 10},      {"Partner", 25.5f, 0},
        {"Hold", 30.5f, 10},     {"JumpMax", 50.5f, 7.5f}, {"Portal", 58, 0},        {"Pickable", 61.75f, 0},
        {"Pickable", 64.25f, 0}, {"PickableC", 66.75f, 0}, {"PickableC", 69.25f, 0}, {"Pickable", 71.75f, 0},
        {"Portal", 74.25f, 0},   {"JumpMax", 79.25f, 15},  {"Finish", 94.25f, 0},
    };
    // Must hold before the loop, which steps through both lists together without checking for the
    // end of `elements`.
    ASSERT_EQ(elements.size(), std::size(expected));
    for (auto element = elements.begin(); const auto& [name, depth, jump] : expected) {
        EXPECT_THAT(element->name, testing::StartsWith(name));
        EXPECT_NEAR(element->pos.z, depth, 0.01) << name;
        EXPECT_NEAR(element->jumpDistance, jump, 0.01) << name;
        ++element;
    }
    EXPECT_FLOAT_EQ(elements[3].pos.y, 2 * TrackMetrics::kJumpScale) << "the partner hangs at the top of the jump";
    EXPECT_EQ(elements[3].pos.x, elements[4].pos.x) << "in the lane of the next landing";
    // The hold `h--` spans two steps, from 30.5 to 40.5, so its one point lies halfway. Its jump
    // of 10 runs from 40.5 to the long pad at 50.5.
    EXPECT_NEAR(elements[4].se.y, -10, 0.01);
    EXPECT_THAT(elements[4].holdPointList, testing::ElementsAre(testing::FloatNear(35.5f, 0.01f)));
}

TEST_F(SongToolsTest, AFaultInAScoreIsReportedWithItsFileAndLine) {
    const std::array<const char*, 3> cases[] = {
        {"tempo 120", "tempo fast", "tune.score:1: error"},
        {"speed 10", "speed 0", "tune.score:2: error: 0 is out of range"},
        {"G7", "H7", "tune.score:6: error: 'H7' is not a chord"},
        {"F2 D2", "F2 D3", "tune.score:7: error: the bar 'B2 G2 F2 D3' has 9 units, not 8"},
        {"lead:", "tuba:", "tune.score:7: error: there is no voice 'tuba'"},
        {"o.op", "o..o....", "tune.score:9: error: no note sounds under the 'o' in bar 1"},
        {"o.op", "o.oo o.o.", "tune.score:9: error: 7 bars do not fill a section of 6"},
        {"h--.", "fbb.\nchart:", "tune.score:10: error: at 4.05 s a follow run must end"},
        {"h--.", "__o.", "tune.score:9: error: at 2.55 s the floor has a gap"},
        {"[..c", "[c.c", "tune.score:9: error: at 4.55 s a portal needs a second"},
        {"speed 10", "speed 2", "tune.score:9: error: at 1.05 s the landing comes too soon"},
        {"play only", "play all", "tune.score:10: error: there is no section 'all'"},
    };
    for (const auto& [piece, replacement, message] : cases) {
        const auto result = Make(piece, replacement);
        EXPECT_EQ(result.status, 1) << replacement;
        EXPECT_THAT(result.output, HasSubstr(message));
    }
    // The cases share the folder, so this one check would find an asset left by any of them.
    EXPECT_EQ(folder.Read("tune.asset"), "");
}

// The layout keeps to the rules itself, so the chart is damaged after the score has passed them.
TEST_F(SongToolsTest, ALevelThatTheGameWouldRefuseIsNotMadeAndItsScoreIsBlamed) {
    ASSERT_EQ(Make(" [..c", "\nchart: [..c").status, 0);
    const std::pair<std::function<void(std::string&)>, const char*> cases[] = {
        {[](std::string& chart) {
             // Cuts the finish out of the JSON together with the comma before it. The last long
             // pad then has nothing to land on, hence no jump length.
             const auto finish = chart.find(R"(, {"kind": "Finish")");
             chart.erase(finish, chart.find('}', finish) + 1 - finish);
         },
         R"(tune.score:10: error: element "JumpMax" at depth 79.25: its jump has no length)"},
        {[](std::string& chart) { chart.replace(chart.find(R"("speedTwo": 5.0)"), 15, R"("speedTwo": 0.5)"); },
         "tune.score: error: forwardSpeedTwo must be from 1 to 200"},
    };
    for (const auto& [damage, message] : cases) {
        // Read afresh for each case, so the damage does not add up; the damaged copy goes to
        // another file.
        std::string chart = folder.Read("chart.json");
        damage(chart);
        const auto result = Process::Run(
            {Process::Program("make_level"), folder.Write("damaged.json", chart), folder / "damaged.asset"});
        EXPECT_EQ(result.status, 1);
        EXPECT_THAT(result.output, HasSubstr(message));
    }
    EXPECT_EQ(folder.Read("damaged.asset"), "");
}

// Draws a level of the real content instead of the score, and looks for the opening part of three
// colours in the SVG.
TEST_F(SongToolsTest, ALevelIsDrawnFromAbove) {
    const std::string level = Content::Path(AssetUtility::GetLevelMapPath("NeonWhiskers"));
    const auto result = Process::Run({Process::Program("draw_level"), level, folder / "level.svg"});
    ASSERT_EQ(result.status, 0) << result.output;
    // A view switch on the rhythm line, the arc of a jump, and the mark of a sliding pad.
    for (const char* shape : {"stroke='rgba(255,0,255", "stroke='rgba(0,255,255", "fill='rgba(255,235,0"}) {
        EXPECT_NE(folder.Read("level.svg").find(shape), std::string::npos) << shape;
    }
}

}  // namespace
}  // namespace qv
