/*
 * Turns the first track of a song into coloured lines at the depths where its events fall. Load
 * stores the song and speeds, EditorInit converts sample positions to depths and adds a marker
 * between paired view switches, and AAA then stretches the parts run at the second speed.
 * OnDrawGizmos only reads the finished entries, so a change of speed or delay shows after
 * EditorInit has run again.
 */
#include "run/editor/EditorRhythmLine.h"

#include <algorithm>

#include "platform/scene/Node.h"
#include "run/editor/Gizmos.h"
#include "run/level/ElementData.h"

namespace qv {
namespace {

Color EventColor(int value) {
    // The ranges are tried first; a value that neither they nor the switch name is green.
    if (value >= 16 && value <= 32) return Gizmos::kRed;
    if (value >= 48 && value <= 64) return Gizmos::kCyan;
    if (value >= 120 && value <= 127) return Gizmos::kYellow;
    switch (value) {
        case EditorRhythmLine::kViewSwitch: return Gizmos::kMagenta;
        case EditorRhythmLine::kPortalMarker: return Gizmos::kGrey;
        case 88: return Gizmos::kBlue;
        case 100: return Gizmos::kWhite;
        default: return Gizmos::kGreen;
    }
}

void DrawAcross(Gizmos& gizmos, float depth, float halfWidth, Color color) {
    gizmos.Line({-halfWidth, 0, depth}, {halfWidth, 0, depth}, color);
}

void DrawAxis(Gizmos& gizmos, Vec3 end, Color color) {
    gizmos.Line(-end, end, color);
    gizmos.Sphere(-end, 1, color);
    gizmos.Sphere(end, 1, color);
}

}  // namespace

void EditorRhythmLine::Load(const SongTrack& song, float speed, float speedTwo, float delay) {
    Song = song;
    Speed = speed;
    SpeedTwo = speedTwo;
    Delay = delay;
    EditorInit();
}

void EditorRhythmLine::EditorInit() {
    if (!DrawRhythmLine || !Song || Song->tracks.empty()) return;
    const std::vector<SongEvent>& events = Song->tracks.front();
    editorEventDatas.clear();

    int cameraType = kView2D;
    float switchBegan = 0;
    for (std::size_t i = 0; i < events.size(); ++i) {
        const double seconds = static_cast<double>(events[i].startSample - events[0].startSample) / Song->sampleRate;
        // Time counts from the first event: at 10 units a second with a delay of 0.5, an event 2
        // seconds in lies at 25.
        const auto depth = static_cast<float>(Speed * (Delay + seconds));
        if (events[i].value == kViewSwitch && i > 0 && events[i - 1].value == kViewSwitch) {
            // Two switches in a row form a pair, and the marker goes halfway: 20 and 30 give 25.
            // It is stored before the view flips, and AAA reads its value as the view that
            // follows.
            editorEventDatas.push_back({kPortalMarker, (depth + switchBegan) / 2, "Portal", cameraType});
            cameraType = cameraType == kView2D ? kView3D : kView2D;
        } else if (events[i].value == kViewSwitch) {
            switchBegan = depth;
        }
        editorEventDatas.push_back({events[i].value, depth, node().name, cameraType});
    }
    std::ranges::stable_sort(editorEventDatas, {}, &EditorEventData::posZ);
    AAA();
}

void EditorRhythmLine::AAA() {
    if (editorEventDatas.empty()) return;
    editorEventDatas[0].cameraType = kView3D;

    float factor = 1;
    float previousDepth = editorEventDatas[0].posZ;
    std::optional<float> afterHold;
    for (std::size_t i = 1; i < editorEventDatas.size(); ++i) {
        EditorEventData& entry = editorEventDatas[i];
        // An "End" takes the depth of the entry after the last "Hold", which was read ahead before
        // being stretched.
        const float depth = entry.name == "End" && afterHold ? *afterHold : entry.posZ;
        if (entry.name == "Hold" && i + 1 < editorEventDatas.size()) afterHold = editorEventDatas[i + 1].posZ;
        // Gaps are measured between unstretched depths and added to the stretched one before. With
        // speeds of 10 and 15, a portal at 25 moves an entry from 35 to 40.
        entry.posZ = editorEventDatas[i - 1].posZ + factor * (depth - previousDepth);
        previousDepth = depth;
        if (entry.name == "Portal") factor = entry.cameraType == kView2D ? SpeedTwo / Speed : 1;
    }
}

void EditorRhythmLine::OnDrawGizmos(Gizmos& gizmos) const {
    DrawAxis(gizmos, {5, 0, 0}, Gizmos::kRed);
    DrawAxis(gizmos, {0, 5, 0}, Gizmos::kGreen);
    for (const EditorEventData& entry : editorEventDatas) {
        DrawAcross(gizmos, entry.posZ, entry.GetIntValue == kViewSwitch ? 8 : 5, EventColor(entry.GetIntValue));
    }
    DrawAcross(gizmos, SrcTarget, 10, Gizmos::kBlue);
    if (cur) DrawAcross(gizmos, cur->LocalPosition().z, 10, Gizmos::kWhite);
    DrawAcross(gizmos, boom, 15, Gizmos::kRed);
    for (const float lane : {-1.5f, -0.5f, 0.5f, 1.5f}) gizmos.Line({lane, 0, 0}, {lane, 0, 1000}, Gizmos::kYellow);
}

}  // namespace qv
