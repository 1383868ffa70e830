/*
 * Checks that a level survives being written as JSON and read back, that an unplayable level is
 * refused with a message saying where, and that element names lead to templates. SmallLevel
 * supplies one short track, and the refusal cases change a fresh copy in one place each, so a
 * message can be traced to its cause. Check throws a LevelError, whereas Decode returns null and
 * logs the reason.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <functional>

#include "platform/core/Log.h"
#include "run/level/Elements.h"
#include "run/level/MapData.h"

namespace qv {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Indexes into SmallLevel's elements, in the order it adds them; the two must be changed together.
enum { kStart, kLongPad, kPortal, kCoin, kHold, kFinish };

MapData SmallLevel() {
    MapData map{{"Songs/a.mp3", 100, 90, {{{0, 1}, {250, 80}}}}, 10, 7.5f, 1};
    // The template comes from the name but the role is given separately, so a case can make the
    // two disagree.
    const auto add = [&](const char* name, CubeType role) {
        // The size is read before the element is added, so Start lies at depth 0 and kHold, the
        // fifth, at 40.
        const Vec3 pos(0.1f, 0, 10 * map.elements.size());
        map.elements.push_back({.id = Elements::Name2Idx(name), .name = name, .pos = pos, .jumpDistance = 10});
        map.elements.back().CubeType = role;
    };
    add("Start", CubeType::None);
    add("JumpMax", CubeType::Jump);
    add("Portal", CubeType::Portal);
    add("Pickable", CubeType::Pickable);
    // The quotes make the round trip cover the escaping of text.
    add("Hold \"long\"", CubeType::Hold);
    add("Finish", CubeType::Finish);
    map.elements[kHold].se = {0, -4};
    map.elements[kHold].holdPointList = {41.3f, 42.6f};
    return map;
}

TEST(MapDataTest, ReadsBackWhatItWrote) {
    const MapData read = MapData::Parse(SmallLevel().ToJson());
    EXPECT_EQ(read.ToJson(), SmallLevel().ToJson());
    // A value dropped in writing would be missing from both texts above and leave them equal, so
    // some values are also checked one by one.
    EXPECT_EQ(read.songTrack.tracks.at(0).at(1).startSample, 250);
    EXPECT_EQ(read.elements[kHold].name, "Hold \"long\"");
    EXPECT_EQ(read.elements[kHold].pos, Vec3(0.1f, 0, 40));
    // The floats are compared exactly, so the JSON must carry enough digits to restore them.
    EXPECT_THAT(read.elements[kHold].holdPointList, testing::ElementsAre(41.3f, 42.6f));
}

TEST(MapDataTest, RefusesWhatCannotBePlayedAndNamesTheElement) {
    // Blame can fall on a neighbour: renaming the element at depth 10 or changing the role of the
    // one at 30 is reported against the Portal between them. The space after "forwardSpeed" keeps
    // that text from matching a message about forwardSpeedTwo.
    const std::pair<std::function<void(MapData&)>, const char*> cases[] = {
        {[](MapData& m) { m.elements[kCoin].id = 14; }, "\"Pickable\" at depth 30: there is no template 14"},
        {[](MapData& m) { m.elements[kCoin].CubeType = CubeType::Partner; }, "\"Pickable\" at depth 30: its CubeType"},
        {[](MapData& m) { m.elements[kStart].name = "Jump"; }, "no element \"Start\""},
        {[](MapData& m) { m.elements.pop_back(); }, "no element \"Finish\""},
        {[](MapData& m) { m.elements[kLongPad].name = "Jump"; }, "\"Portal\" at depth 20"},
        {[](MapData& m) { m.elements[kCoin].CubeType = CubeType::PickableContinuous; }, "\"Portal\" at depth 20"},
        {[](MapData& m) { m.elements[kLongPad].jumpDistance = 0; }, "\"JumpMax\" at depth 10: its jump"},
        {[](MapData& m) { m.elements[kHold].jumpDistance = 0; }, "at depth 40: its jump"},
        {[](MapData& m) { m.elements[kHold].holdPointList[1] = NAN; }, "at depth 40: a number"},
        {[](MapData& m) { m.elements[kFinish].pos.x = INFINITY; }, "\"Finish\" at depth 50: a number"},
        {[](MapData& m) { m.elements[kLongPad].updateType = ElementUpdateType::Move; }, "its slide"},
        {[](MapData& m) { m.elements[kCoin].musicTime = 1e38f; }, "at depth 30: a number"},
        {[](MapData& m) { m.elements[kFinish].pos.z = 0; }, "the track has no length"},
        {[](MapData& m) { m.delayTime = 1e10f; }, "delayTime"},
        {[](MapData& m) { m.forwardSpeed = 1e38f; }, "forwardSpeed "},
        {[](MapData& m) { m.forwardSpeed = 0; }, "forwardSpeed "},
        {[](MapData& m) { m.forwardSpeedTwo = -1; }, "forwardSpeedTwo"},
    };
    for (const auto& [damage, message] : cases) {
        MapData map = SmallLevel();
        damage(map);
        EXPECT_THAT([&] { map.Check(); }, ThrowsMessage<LevelError>(HasSubstr(message)));
    }
}

TEST(MapDataTest, ADamagedFileFailsToLoadAndSaysWhy) {
    // The first two texts fail as a whole. The other two name the element and the path of the
    // field: one position has two coordinates instead of three, and 1e60 is beyond a float's range
    // of about 3.4e38.
    const std::pair<const char*, const char*> cases[] = {
        {"{\"elements\": [", "parse error"},
        {"[]", "expected an object"},
        {R"({"elements": [{"name": "Jump7", "pos": [0, 1]}]})", "\"Jump7\": /elements/0/pos"},
        {R"({"elements": [{"name": "Jump7", "musicTime": 1e60}]})", "\"Jump7\": /elements/0/musicTime"},
    };
    std::string logged;
    // The sink refers to a local variable and keeps just the latest line, so it has to be replaced
    // before the test returns.
    Log::SetSink([&](Log::Level, std::string_view line) { logged = line; });
    for (const auto& [text, message] : cases) {
        EXPECT_EQ(MapData::Decode(text), nullptr);
        EXPECT_THAT(logged, HasSubstr(message));
    }
    Log::SetSink({});
}

TEST(ElementsTest, ANameLeadsToItsTemplate) {
    auto& elements = Node::Create("Elements").Add<Elements>();
    const std::pair<std::vector<Template>*, const char*> lists[] = {
        {&elements.Jump, "Jump"},           {&elements.JumpAccent, "JumpAccent"}, {&elements.JumpMax, "JumpMax"},
        {&elements.Partner, "Partner"},     {&elements.Pickable, "Pickable"},     {&elements.Hold, "Hold"},
        {&elements.Portal, "Portal"},       {&elements.Finish, "Finish"},         {&elements.Floor, "Floor"},
        {&elements.FollowMid, "FollowMid"}, {&elements.FollowEnd, "FollowEnd"},   {&elements.Follow, "Follow"},
    };
    EXPECT_FALSE(elements.GetTemplateObject(ElementId::Jump));
    // Each list gets one template that names its node after the list, so an instance's name tells
    // where it came from.
    for (const auto& list : lists) list.first->push_back([name = list.second](Node& root) { root.name = name; });

    const auto madeFor = [&](std::string name) {
        return Instantiate(elements.GetTemplateObject(Elements::Name2Idx(name))).name;
    };
    // "JumpMax (2)" also begins with "Jump", so the longer name has to win, and the copy number
    // must not matter.
    for (const auto& list : lists) EXPECT_EQ(madeFor(list.second + std::string(" (2)")), list.second);
    EXPECT_EQ(madeFor("Start"), "Jump");
    EXPECT_EQ(madeFor("PickableContinuous_Break______________"), "Pickable");
    // PickableContinuous has an index of its own although its template comes from the Pickable
    // list.
    EXPECT_EQ(Elements::Name2Idx("PickableContinuous"), 5);
    EXPECT_EQ(Elements::Name2Idx("Cloud"), -1);
    EXPECT_FALSE(elements.GetTemplateObject(14));
}

}  // namespace
}  // namespace qv
