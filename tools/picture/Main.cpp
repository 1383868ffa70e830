// draw_level LEVEL PICTURE: writes a level's top view as SVG, built from the game's own templates.

#include "FileTool.h"
#include "picture/TopView.h"
#include "platform/contacts/Collider.h"
#include "run/editor/EditorRhythmLine.h"
#include "run/elements/Pickable.h"
#include "run/level/MapData.h"
#include "run/map/GameMap.h"
#include "templates/scenes/Place.h"
#include "templates/track/TrackElements.h"

namespace qv {
namespace {

// Loads the line with the song, speeds and delay stored in the level, so the drawing needs no
// chart.
void DrawRhythmLine(const MapData& level, Gizmos& view) {
    auto& line = Node::Create("RhythmLine").Add<EditorRhythmLine>();
    line.Load(level.songTrack, level.forwardSpeed, level.forwardSpeedTwo, level.delayTime);
    line.OnDrawGizmos(view);
}

// Makes each unbroken run of continuous pick-ups a line, which then knows its break points.
void GroupCoinLines(const GameMap& map) {
    Pickable* parent = nullptr;
    for (BaseElement* element : map.bases) {
        // Any other element ends the run: in coin, coin, pad, coin, the first two share a parent
        // and the last starts a line of its own.
        if (element->cubeType != CubeType::PickableContinuous) {
            parent = nullptr;
            continue;
        }
        auto& coin = static_cast<Pickable&>(*element);
        // The first coin is its own parent and joins its own group like the rest.
        if (!parent) parent = &coin;
        coin.flowerParent = parent;
        parent->SetFlowerGroup(coin);
        coin.UpdateAllBreakData();
    }
}

void DrawElement(const BaseElement& element, Gizmos& view) {
    // Theme comes first, so a theme element keeps its colour whatever its view.
    const Color color = element.istheme                 ? Color::Hex(0xff4f9a)
                        : element.CameraType == kView2D ? Color::Hex(0xffb52e)
                                                        : Color::Hex(0x8f7bea);
    if (const auto* box = element.node().Get<BoxCollider>()) {
        // Of the collider's offset, just the part along the track is applied.
        view.Cube(element.node().Position() + Vec3(0, 0, box->Center().z), box->Size(), color);
    }
    element.OnDrawGizmos(view);
}

std::string Picture(const std::string& text) {
    const MapData level = MapData::Parse(text);
    // The templates are set up before the map is initialised from the level, and the coins are
    // grouped before anything is drawn, so that their break data is in place by then.
    Instantiate([](Node& scene) { AddTrackElements(scene, kNeonCity); });
    auto& map = Node::Create("Map").Add<GameMap>();
    map.PreInitialize(level);
    GroupCoinLines(map);

    TopView view;
    DrawRhythmLine(level, view);
    // Grows to the greatest depth drawn, which decides how many strips the picture gets. With no
    // elements it stays 0, which still gives one strip.
    float length = 0;
    for (const BaseElement* element : map.node().GetAllInTree<BaseElement>()) {
        DrawElement(*element, view);
        length = std::max(length, element->Depth());
    }
    return view.Svg(length);
}

}  // namespace
}  // namespace qv

int main(int argc, char** argv) { return qv::RunFileTool(argc, argv, "draw_level LEVEL PICTURE", qv::Picture); }
