#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "run/level/SongTrack.h"

namespace qv {

class Gizmos;

// An event of the song at its place on the track.
struct EditorEventData {
    int GetIntValue = 0;
    float posZ = 0;
    std::string name;
    // On a portal marker, the view that it leads into.
    int cameraType = 0;
};

// Places a song's events at the depths where the rig will be when they sound.
class EditorRhythmLine : public Component {
public:
    // Two of these in a row put a portal marker half-way between them.
    static constexpr int kViewSwitch = 80;
    static constexpr int kPortalMarker = 82;

    bool DrawRhythmLine = true;
    std::optional<SongTrack> Song;
    // Units a second in the 3D view and in the 2D view.
    float Speed = 10;
    float SpeedTwo = -1;
    // Seconds of run-up before the first event.
    float Delay = 1;
    // The depths of two guide lines, and a marker that gives a third.
    float SrcTarget = 0;
    float boom = 0;
    Ref<Node> cur;
    std::vector<EditorEventData> editorEventDatas;

    // Takes a level's song and timing, and places its events.
    void Load(const SongTrack& song, float speed, float speedTwo, float delay);
    // Fills `editorEventDatas` from the song's first track.
    void EditorInit();
    // Rescales the gaps inside each 2D stretch to that view's speed.
    void AAA();

    void OnDrawGizmos(Gizmos& gizmos) const;
};

}  // namespace qv
