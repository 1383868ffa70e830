#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qv {

// What a mark of the chart asks for. The number is the value of its event in the song's track, and picks its colour on
// the rhythm line.
enum class CueKind {
    Pad = 1,
    Slide,
    Swing,
    Accent = 16,
    Theme,
    Enter2D,
    Leave2D,
    Hold = 48,
    HoldPoint,
    Floor,
    Raft,
    Follow,
    Bead,
    FollowEnd,
    Partner = 88,
    Finish = 100,
    Coin = 120,
    CoinLine,
};

struct Cue {
    CueKind kind = CueKind::Pad;
    float time = 0;  // Seconds into the song.
    float x = 0;
    int line = 0;  // Of the score.
};

// What a score says about its track, as tools/songs writes it.
struct Chart {
    // Throws `JsonError`.
    static Chart Parse(std::string_view text);

    // Throws `LevelError` with the score's file and the cue's line, unless the condition holds.
    void Require(bool holds, const Cue& cue, std::string_view fault) const;

    std::string source;
    std::string audio;
    float tempo = 0;
    float speed = 0;
    float speedTwo = 0;
    float delay = 0;
    std::vector<Cue> cues;  // By time.
};

}  // namespace qv
