#pragma once

#include <functional>

#include "run/avatar/BaseBall.h"
#include "run/controller/GameControllerForRuntime.h"
#include "run/elements/BaseElement.h"
#include "support/ChangedContent.h"
#include "support/HeadlessGame.h"
#include "support/TestTrack.h"

namespace qv {

// The built content with one song's level replaced.
class ContentWithLevel : public ChangedContent {
public:
    static constexpr const char* kSong = "SunbeamNap";

    ContentWithLevel(const std::string& song, const std::string& level);
};

// The game in the test's process, waiting on the home screen of a test track.
class RunGame : private ContentWithLevel, public HeadlessGame {
public:
    explicit RunGame(const TestTrack& track, GameSetup setup = GameSetup::Undisturbed());

    GameControllerForRuntime& run() { return *GameControllerForRuntime::Current(); }
    BaseBall& cat() { return *run().mainBall; }
    float Depth() { return cat().node().Position().z; }
    // The map's child that was first laid at the depth.
    BaseElement& ElementAt(float depth);

    void SteerFrame(double beside = 0) { Steer(1e-4, beside); }
    // Each stops early if the run does.
    void SteerTo(float depth, double beside = 0);
    void SteerWhile(const std::function<bool()>& holds, double beside = 0);
    // Loses the last heart at the next landing that can be missed.
    void Fall();
    // Watches the video, and waits on the home screen.
    void Revive();

    // Steers to the depth, and gives the most, in seconds of song, by which the song was off at an element on the way.
    double WorstSyncErrorTo(float depth);
};

}  // namespace qv
