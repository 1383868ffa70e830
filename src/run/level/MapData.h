#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "run/level/ElementData.h"
#include "run/level/SongTrack.h"

namespace qv {

// Why level data cannot be played. It names the element at fault.
struct LevelError : std::runtime_error {
    using std::runtime_error::runtime_error;

    // Where in `MapData::elements` that element stands, when the fault is one element's.
    std::optional<std::size_t> element;
};

// One song laid out as a track along +z. An element's depth is where the avatar is when its note sounds.
struct MapData {
    // Reads a level's JSON and checks that it can be played; throws `LevelError`.
    static MapData Parse(std::string_view text);
    // The same for `Assets::Load<MapData>`: null, with the reason logged, if it cannot.
    static std::shared_ptr<const MapData> Decode(std::string bytes);

    // Throws `LevelError` if the game could not play it.
    void Check() const;
    std::string ToJson() const;

    SongTrack songTrack;
    // Units a second, in the 3D view and in the 2D view.
    float forwardSpeed = 0;
    float forwardSpeedTwo = 0;
    // Seconds from the start of the run to the start of the song.
    float delayTime = 0;
    // In any order.
    std::vector<ElementData> elements;
};

}  // namespace qv
