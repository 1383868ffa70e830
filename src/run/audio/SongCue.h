#pragma once

namespace qv {

// Knows where the song should stand for the rig's place on the track, and starts it there. It moves only when the rig
// does, so no pause, stall or odd frame can come between the two.
class SongCue {
public:
    // The song stands at this time now; a negative one is the wait for its beginning.
    void Set(double songTime);
    void Cancel() { state_ = State::Idle; }
    // After a pause: a song that had begun is put back in step at the next advance.
    void Realign();

    // Follows the rig by so many seconds of song. True if that starts the song after a `Set`.
    bool Advance(double songSeconds);

private:
    enum class State { Idle, Waiting, Playing, Realigning };

    State state_ = State::Idle;
    double songTime_ = 0;
};

}  // namespace qv
