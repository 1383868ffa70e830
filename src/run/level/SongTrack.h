#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qv {

// A moment of a song, with a number that says what happens then.
struct SongEvent {
    std::int64_t startSample = 0;
    int value = 0;
};

// A song's audio with its timing.
struct SongTrack {
    // The address of the MP3 file.
    std::string audio;
    int sampleRate = 44100;
    // Quarter notes a minute.
    float tempo = 120;
    // Each track's events are in the order of time.
    std::vector<std::vector<SongEvent>> tracks;
};

}  // namespace qv
