/*
 * Adds up song seconds and starts the audio when they reach zero.
 */
#include "run/audio/SongCue.h"

#include <utility>

#include "run/audio/AudioUtility.h"

namespace qv {

void SongCue::Set(double songTime) {
    songTime_ = songTime;
    state_ = State::Waiting;
}

void SongCue::Realign() {
    if (state_ == State::Playing) state_ = State::Realigning;
}

bool SongCue::Advance(double songSeconds) {
    songTime_ += songSeconds;
    if (state_ == State::Idle || state_ == State::Playing || songTime_ < 0) return false;
    // Set to -0.5 and advanced by 0.6, the song starts at 0.1, so the overshoot is kept.
    AudioUtility::SetTimeAndPlay(songTime_);
    return std::exchange(state_, State::Playing) == State::Waiting;
}

}  // namespace qv
