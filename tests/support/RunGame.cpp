/*
 * Runs a test track in a headless game and steers it by depth. The track's level replaces that of
 * kSong, the game opens on that song, and the constructor returns once the level is ready. The
 * steering helpers go frame by frame and stop when the run does.
 */
#include "support/RunGame.h"

#include <stdexcept>

#include "platform/audio/AudioSource.h"
#include "run/map/GameMap.h"
#include "run/rig/Railway.h"
#include "shell/tables/AssetUtility.h"

namespace qv {
namespace {

GameSetup OnSong(GameSetup setup, const std::string& content) {
    setup.content = content;
    return setup.With("PlayerPlayMusicID_", std::string(ContentWithLevel::kSong));
}

}  // namespace

ContentWithLevel::ContentWithLevel(const std::string& song, const std::string& level)
    : ChangedContent(AssetUtility::GetLevelMapPath(song), level) {}

// ContentWithLevel is the first base, so the changed content is there before HeadlessGame is given
// its folder, and outlives the game.
RunGame::RunGame(const TestTrack& track, GameSetup setup)
    : ContentWithLevel(kSong, track.level().ToJson()), HeadlessGame(OnSong(std::move(setup), ContentFolder())) {
    WaitForLevel();
}

BaseElement& RunGame::ElementAt(float depth) {
    for (BaseElement* element : run().map->bases) {
        // An exact comparison: the depth must be the very float at which the element was laid.
        if (element->initPosition.z == depth) return *element;
    }
    throw std::runtime_error("No element was laid at " + std::to_string(depth));
}

void RunGame::SteerWhile(const std::function<bool()>& holds, double beside) {
    while (run().Playing && holds()) SteerFrame(beside);
}

void RunGame::SteerTo(float depth, double beside) {
    SteerWhile([&] { return Depth() < depth; }, beside);
}

void RunGame::Fall() {
    // With one heart left, a single miss ends the run.
    run().hp = 1;
    cat().ShowHideInvincible(false);
    Steer(30, 5);
}

void RunGame::Revive() {
    WaitFor("DeathUIPanel");
    Wait(2);  // An interstitial comes first.
    TapWhenReady("DeathUIPanel/continueButton");
    WaitFor("InternalStartPlayUIPanel");
}

double RunGame::WorstSyncErrorTo(float depth) {
    // Real errors are never negative, so -1 still standing at the end means that nothing was
    // measured.
    double worst = -1;
    while (run().Playing && Depth() < depth) {
        const float before = Depth();
        SteerFrame();
        const AudioSource& song = *run().maudioSource;
        for (const BaseElement* element : run().map->bases) {
            const float passed = Depth() - element->Depth();
            // An element is measured in the one frame that crosses it: with frames at 9.9 and
            // 10.05, an element at 10 has `passed` 0.05.
            if (element->Depth() <= before || passed < 0 || element->cubeType == CubeType::None) continue;
            const double expected =
                element->musicTime + (passed / run().railway->SpeedForward - run().UserDelayTime()) * song.pitch();
            // A positive delay puts the very first landing before the song begins.
            worst = std::max(worst, expected < 0 ? 0 : std::abs(song.time() - expected));
        }
    }
    if (worst < 0) throw std::runtime_error("No element was passed. State: " + State().Json());
    return worst;
}

}  // namespace qv
