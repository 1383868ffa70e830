/*
 * Builds the floors of the cat house from a table of rooms. Each floor gets four furniture slots,
 * three seats for cats, shutters that cover it all while it is locked, and confetti for its
 * opening. The components made here keep references to the nodes that they switch and fill, and
 * the floor collects its slots and seats in the order of the tables. Pictures for every kind of
 * furniture and every resident go into the panel's maps by name, where they can be looked up
 * later.
 */
#include <fmt/core.h>

#include "features/house/BuildItem.h"
#include "features/house/CatHouseBuildingUIPanel.h"
#include "features/house/CatHouseFloor.h"
#include "features/house/CatsItem.h"
#include "platform/widgets/CanvasParticles.h"
#include "shell/state/GameCacheData.h"
#include "templates/features/house/CatHouse.h"
#include "templates/kit/Kit.h"
#include "texts/house.h"

namespace qv {
namespace {

using Panel = CatHouseBuildingUIPanel;

// The furniture sheet offers options numbered 1 to 3, so this has to agree with it.
constexpr int kOptions = 3;
constexpr Vec2 kCatSize{150, 202};

// Every room has the same four places for furniture and the same three seats; the even floors are mirrored.
struct Spot {
    // Picks the picture of the empty place: "wide" loads empty_wide.
    const char* outline;
    Vec2 at, size;
};

// The order is shared with the types of a room: in the living room the sofa goes to the wide
// place, the tower to the tall one. The first place of the first floor also carries the guide.
constexpr Spot kSpots[] = {{"wide", {0, -60}, {380, 260}},
                           {"tall", {-365, 0}, {200, 380}},
                           {"wall", {0, 180}, {280, 180}},
                           {"small", {365, -70}, {220, 250}}};
constexpr Vec2 kSeats[] = {{-235, -164}, {235, -164}, {350, 190}};

struct Room {
    const char* art;
    int name;
    Color cushion;
    // One for each spot. A type names its slot and begins the names of its pictures, and those
    // names are keys for the whole house, so no two rooms may share a type.
    const char* types[std::size(kSpots)];
};

// Floor 1 is the first entry. Another entry adds another floor.
constexpr Room kRooms[] = {
    {"living_room", Text::HouseLivingRoom, Color::Hex(0x6fdcd0), {"sofa", "tower", "picture", "plant"}},
    {"kitchen", Text::HouseKitchen, Color::Hex(0xff9a8a), {"table", "fridge", "shelf", "stove"}},
    {"music_room", Text::HouseMusicRoom, Color::Hex(0xffd166), {"piano", "strings", "poster", "player"}},
    {"bedroom", Text::HouseBedroom, Color::Hex(0xffa3cf), {"bed", "corner", "mobile", "light"}}};

std::string Art(std::string_view name) { return fmt::format("Art/house/{}.png", name); }

void GiveSound(Node& node, const char* sound) {
    node.Add<AudioSource>().SetClip(AudioClip::Load(fmt::format("Sounds/{}.wav", sound)));
}

// The inner disc is 12 smaller across, which leaves a white rim 6 wide.
Node& Token(Node& parent, std::string name, Color color, Vec2 at, float size) {
    Node& token = kit::Disc(parent, std::move(name), Color::White(), at, size).node();
    kit::Disc(token, "face", Color::White(), {}, size - 12).gradient = {Lerp(color, Color::White(), 0.3f), color};
    return token;
}

// A hammer that waits on its token, and goes to work in a cloud of dust.
void AddBuildMark(BuildItem& slot) {
    Node& mark = kit::Group(slot.node(), "goBuild");
    GiveSound(mark, "hammer");
    Node& token = Token(mark, "token", kit::kPink, {}, 112);
    Node& dust = kit::Picture(mark, "dust", Art("dust"), {}, {300, 230}).node();
    Node& hammer = kit::Picture(mark, "hammer", Art("hammer"), {}, {76, 76}).node();
    // The waiting state has no track for the dust, so it must start hidden.
    dust.SetActive(false);

    slot.goBuild = mark;
    slot.buildAnimator = mark.Add<Animator>();
    slot.buildAnimator->AddState("None", 1.6f)
        .Scale(token, {{0, 1}, {0.8f, 1.1f}, {1.6f, 1}})
        .Roll(hammer, {{0, 0}, {0.8f, -14}, {1.6f, 0}})
        .Looping();
    // Five blows a second: the hammer speeds up from -30 to 50 in the first tenth and swings back
    // in the second. Each track ends as it began, so the loop has no jump.
    slot.buildAnimator->AddState("Tools", 0.2f)
        .Hidden(token)
        .Shown(dust)
        .Squash(dust, {{0, {1, 0.92f, 1}}, {0.1f, {1.1f, 1.04f, 1}}, {0.2f, {1, 0.92f, 1}}})
        .Scale(hammer, {{0, 1.9f}})
        .Roll(hammer, {{0, -30}, {0.1f, 50, Ease::InQuad}, {0.2f, -30}})
        .Looping();
}

BuildItem& AddSlot(Panel& house, Node& room, const char* type, const Spot& spot, Vec2 side) {
    // On an even floor side is (-1, 1), which takes the tall place from x -365 to 365. Only the
    // position is mirrored, not the picture.
    Node& node = kit::Hotspot(room, type, spot.at * side, spot.size).node();
    node.Get<Button>()->pressedScale = 1;
    GiveSound(node, "furnished");
    auto& slot = node.Add<BuildItem>();
    slot.type = type;
    slot.goSelectedImage = kit::Panel(node, "goSelectedImage", Color::White().WithAlpha(0.3f), {}, spot.size).node();
    kit::Rim(*slot.goSelectedImage, "rim", kit::kGold);
    slot.headImage = kit::Picture(node, "headImage", "", {}, spot.size);
    slot.defaultHead = Sprite::Load(Art(fmt::format("empty_{}", spot.outline)));
    // Comes after the furniture's picture, to lie over it.
    AddBuildMark(slot);

    for (int option = 1; option <= kOptions; ++option) {
        const std::string name = fmt::format("{}{}", type, option);
        // For a sofa the keys are sofa1, sofa2 and sofa3, each with a file of that name. The room
        // and the sheet's icons use the same picture.
        house.allBuildSprite[name] = house.allBuildIconSprite[name] = Sprite::Load(Art("furniture/" + name));
    }
    return slot;
}

CatsItem& AddSeat(Node& room, int id, Vec2 at, Color cushion) {
    Button& button = kit::Hotspot(room, fmt::format("seat{}", id), at, kCatSize);
    button.pressedScale = 1;
    Node& node = button.node();
    auto& seat = node.Add<CatsItem>();
    seat.catID = id;
    seat.catButton = button;
    kit::Picture(node, "cushion", Art("cushion"), {0, -88}, {180, 70}).color = cushion;

    seat.headImage = kit::Picture(node, "headImage", "", {0, -92}, kCatSize);
    seat.defaultHead = Sprite::Load(Art("empty_seat"));
    // With the pivot at its feet the cat stands on the cushion and swells upwards as it breathes,
    // without sliding.
    Node& cat = seat.headImage->node().SetPivot({0.5f, 0});
    // Seats 1, 2 and 3 take 2.5, 2.8 and 3.1 seconds, so the cats of a room don't breathe in step.
    const float breath = 2.2f + 0.3f * static_cast<float>(id);
    cat.Add<Animator>()
        .AddState("Breathe", breath)
        .Squash(cat, {{0, Vec3(1)}, {breath / 2, {0.985f, 1.03f, 1}}, {breath, Vec3(1)}})
        .Looping();

    seat.goLock = Token(node, "goLock", kit::kViolet, {0, -30}, 80);
    kit::Icon(*seat.goLock, "icon", "lock", {0, 2}, 48);
    // Has the same place and size as the lock, so a seat should show one or the other.
    seat.goIncrease = kit::Pulse(Token(node, "goIncrease", kit::kGreen, {0, -30}, 80), 1.12f);
    kit::Icon(*seat.goIncrease, "icon", "plus", {}, 40);
    return seat;
}

void AddCover(CatHouseFloor& floor, const Room& room) {
    Image& cover = kit::Picture(floor.node(), "goLock", Art("shutters"), {}, {1080, Panel::kFloorHeight});
    // The shutters are added after slots and seats and take the touches, so nothing in a locked
    // room can be tapped.
    cover.takesPointer = true;
    Node& node = cover.node();
    floor.goLock = node;
    kit::Wiggle(kit::Icon(node, "lock", "lock", {0, 140}, 140).node());
    kit::Label(node, "name", room.name, kit::Heading, {0, 15}, {540, 0});
    floor.fallImage = kit::ProgressBar(node, "fallImage", kit::kGold, {20, -80}, {440, 48});
    kit::Icon(node, "star", "star", {-210, -76}, 92);
    floor.lockText = kit::Label(node, "lockText", "", kit::Amount.Sized(38), {0, -165}, {540, 0});
}

CatHouseFloor& AddFloor(Panel& house, Node& ground, int number) {
    const Room& room = kRooms[number - 1];
    const Vec2 side(number % 2 == 0 ? -1 : 1, 1);
    // Floors are placed by their centres: floor 1 at half a floor's height above the garden, floor
    // 4 at three and a half.
    const Vec2 at(0, Panel::kFloorHeight * (static_cast<float>(number) - 0.5f));
    // A hair taller than its place, so that no sky shows between two floors.
    Image& walls =
        kit::Picture(ground, fmt::format("floor{}", number), Art(room.art), at, {1080, Panel::kFloorHeight + 2});
    // Lets the picture stretch to the extra height instead of keeping its own proportions.
    walls.keepAspect = false;
    Node& node = walls.node();
    GiveSound(node, "unlock");
    auto& floor = node.Add<CatHouseFloor>();
    floor.floor = number;
    for (std::size_t i = 0; i < std::size(kSpots); ++i) {
        floor.buildItems.push_back(AddSlot(house, node, room.types[i], kSpots[i], side));
    }
    for (int i = 0; i < std::ssize(kSeats); ++i) {
        floor.catsItem.push_back(AddSeat(node, i + 1, kSeats[i] * side, room.cushion));
    }
    AddCover(floor, room);

    CanvasParticles& confetti = kit::Confetti(node, "confetti", {0, -200});
    // The confetti waits for the floor to announce its opening; otherwise it would fly each time
    // the screen is shown.
    confetti.playOnEnable = false;
    floor.onOpened.Add(confetti, [&confetti] { confetti.Play(); });
    return floor;
}

}  // namespace

void AddFloors(Panel& house, Node& ground) {
    // From the top down, so that a floor's confetti flies in front of the one above.
    for (int number = std::ssize(kRooms); number >= 1; --number) {
        // Inserting at the front undoes the building order, so that the list runs from floor 1
        // upwards and its front is the first floor, as the guides below expect.
        house.allFloor.insert(house.allFloor.begin(), AddFloor(house, ground, number));
    }
    CatHouseFloor& first = *house.allFloor.front();
    first.goGuide = kit::Group(first.buildItems.front()->node(), "goGuide", {}, {250, 250});
    first.catsItem.front()->goGuide = kit::Fill(first.catsItem.front()->node(), "goGuide");

    // The roles must be loaded before the screen is built, as residents are read just once, here.
    for (const RoleAssets& cat : GameCacheData::Instance->Roles) {
        house.allResidentSprite[cat.Name] = Sprite::Load(fmt::format("Art/cats/{}_sitting.png", cat.Name));
    }
}

}  // namespace qv
