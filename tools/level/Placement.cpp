/*
 * Finds the depth of each cue by running the chart through the rhythm line itself. TrackOf turns
 * the cues into song events, the constructor loads them into a temporary EditorRhythmLine, and the
 * positions it computes are sorted into cue depths and portal depths before its node is destroyed.
 * The song is kept, since the level needs it too.
 */
#include "level/Placement.h"

#include <cmath>

#include "platform/scene/Node.h"
#include "run/editor/EditorRhythmLine.h"

namespace qv {
namespace {

// The rhythm line counts from its first event, so one stands at the very start of the song.
constexpr int kOrigin = 0;

SongTrack TrackOf(const Chart& chart) {
    SongTrack song{.audio = chart.audio, .tempo = chart.tempo};
    std::vector<SongEvent>& events = song.tracks.emplace_back(1, SongEvent{0, kOrigin});
    const auto add = [&](const Cue& cue, int value) {
        events.push_back({std::llround(static_cast<double>(cue.time) * song.sampleRate), value});
    };
    const Cue* previous = nullptr;
    for (const Cue& cue : chart.cues) {
        // A portal lies between two cues, so both their times get a view switch, which goes in
        // ahead of the later cue's own event.
        if (previous && (previous->kind == CueKind::Enter2D || cue.kind == CueKind::Leave2D)) {
            add(*previous, EditorRhythmLine::kViewSwitch);
            add(cue, EditorRhythmLine::kViewSwitch);
        }
        add(cue, static_cast<int>(cue.kind));
        previous = &cue;
    }
    return song;
}

}  // namespace

Placement::Placement(const Chart& chart) : song(TrackOf(chart)) {
    auto& line = Node::Create("RhythmLine").Add<EditorRhythmLine>();
    line.Load(song, chart.speed, chart.speedTwo, chart.delay);
    for (const EditorEventData& event : line.editorEventDatas) {
        // These events stand for no cue. Leaving them out keeps depths[i] in step with
        // chart.cues[i], which the layout relies on.
        if (event.GetIntValue == kOrigin || event.GetIntValue == EditorRhythmLine::kViewSwitch) continue;
        (event.GetIntValue == EditorRhythmLine::kPortalMarker ? portals : depths).push_back(event.posZ);
    }
    line.node().Destroy();
}

}  // namespace qv
