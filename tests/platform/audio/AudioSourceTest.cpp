/*
 * Drives an AudioSource with engine frames and reads the result from its time and from
 * AudioSource::Survey, without listening to any output. The fixture loads a scene whose builder
 * stores the new source, then gives it a 4 second tone of 1000 Hz. Wait moves the game on in
 * frames of 0.02 seconds, and the destructor quits the engine so that a test does not hand its
 * scene to the next.
 */
#include <gtest/gtest.h>

#include <array>

#include "platform/Engine.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Scenes.h"
#include "support/Sounds.h"

namespace qv {
namespace {

class AudioSourceTest : public testing::Test {
protected:
    AudioSourceTest() {
        // The builder fills in source while the scene is being loaded, so source may be used only
        // after LoadNow.
        Scenes::Register("Stage", [this](Node& root) { source = root.AddChild("Speaker").Add<AudioSource>(); });
        Scenes::LoadNow("Stage");
        source->SetClip(ClipOf(Tone(1000), 4));
    }
    ~AudioSourceTest() override { Engine::Quit(); }

    static void Wait(double seconds) {
        // Rounding keeps a product such as 0.2 * 50 from losing a frame to floating-point error.
        for (int frame = 0; frame < std::lround(seconds * 50); ++frame) Engine::Frame(0.02);
    }
    static std::size_t Sounding() { return AudioSource::Survey().playbacks.size(); }

    Ref<AudioSource> source;
};

TEST_F(AudioSourceTest, FollowsTheGamesClockThroughPitchPauseAndStall) {
    source->Play(0.5);
    Wait(1);
    source->SetPitch(1.5f);
    Wait(0.2);
    // 0.5 at the start, 1 second at normal pitch and 0.2 seconds at 1.5 make 1.8.
    EXPECT_NEAR(source->time(), 1.8, 1e-6);

    source->Pause();
    Wait(1);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(Sounding(), 0u);
    source->SetPitch(1);
    source->Resume();
    Engine::Frame(3);
    // The paused second adds nothing, and the single frame of 3 seconds counts as only 0.25: 1.8 +
    // 0.25 = 2.05.
    EXPECT_NEAR(source->time(), 2.05, 1e-6);

    Engine::SetCovered(true);
    Wait(1);
    EXPECT_TRUE(AudioSource::Survey().frozen);
    EXPECT_NEAR(source->time(), 2.05, 1e-6);
}

TEST_F(AudioSourceTest, EndsWithItsClipUnlessItLoops) {
    source->Play(3.5);
    Wait(1);
    // 3.5 + 1 lies beyond the 4 seconds of the clip; with looping, below, the same sum wraps round
    // to 0.5.
    EXPECT_FALSE(source->IsPlaying());
    source->Pause();
    source->Resume();
    EXPECT_FALSE(source->IsPlaying()) << "Resuming brought back a clip that had ended";

    source->loop = true;
    source->Play(3.5);
    Wait(1);
    EXPECT_NEAR(source->time(), 0.5, 1e-6);
}

TEST_F(AudioSourceTest, OneShotsOverlapAndEverythingStopsWithTheNode) {
    source->volume = 0.5f;
    source->PlayOneShot(ClipOf(Tone(440), 0.1));
    source->PlayOneShot(ClipOf(Tone(440), 1), 0.5f);
    source->PlayOneShot(nullptr);
    EXPECT_EQ(Sounding(), 2u);
    Wait(0.2);
    ASSERT_EQ(Sounding(), 1u);
    // The short sound has ended. The other has the source's volume times its own: 0.5 * 0.5 =
    // 0.25.
    EXPECT_EQ(AudioSource::Survey().playbacks[0].volume, 0.25f);

    source->node().SetActive(false);
    // Playing on an inactive node must start nothing.
    source->Play();
    EXPECT_EQ(Sounding(), 0u);

    source->playOnEnable = true;
    source->node().SetActive(true);
    EXPECT_EQ(Sounding(), 1u);
    source->node().Destroy();
    Wait(0.02);
    EXPECT_EQ(Sounding(), 0u);
}

TEST_F(AudioSourceTest, TheSpectrumShowsAToneInItsBin) {
    source->Play(1);
    std::array<float, 64> bins;  // 62.5 Hz each, before any zoom.
    for (const SpectrumOptions options : {SpectrumOptions{}, {1, SpectrumWindow::Hamming}, {.zoom = 2}}) {
        source->ReadSpectrum(bins, options);
        // 1000 Hz / 62.5 Hz is bin 16. A zoom of 2 halves the width of a bin and moves the tone to
        // bin 32, while bin 40 stays clear of it in both cases.
        EXPECT_NEAR(bins[16 * options.zoom], 0.5, 0.01);
        EXPECT_NEAR(bins[40], 0, 0.01);
    }
    source->Stop();
    // Bin 32 still holds the peak of the zoomed reading, so zero proves that a silent source
    // overwrites old values.
    source->ReadSpectrum(bins);
    EXPECT_EQ(bins[32], 0);
}

}  // namespace
}  // namespace qv
