/*
 * Plays a soundscape through the mixer on a simulated clock and compares what is heard with where
 * the game says the song stands. Run advances the clock in small steps and calls RunFrame, which
 * feeds the mixer with Follow, and RenderBlock, which draws output from it, whenever either is
 * due. Tests disturb one side by shifting nextFrame or nextBlock or by changing deviceSpeed. They
 * then measure the result with ExpectInStepFor, and ExpectNoClick goes over the whole recorded
 * output.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include "platform/audio/mixer/Mixer.h"
#include "support/Sounds.h"

namespace qv {
namespace {

constexpr int kRate = 16000;
// 160 samples at 16000 a second make a block of 10 ms.
constexpr int kBlock = 160;
constexpr double kSongHertz = 0.25;  // So slow that the phase of the output tells where in the song it is.

// A game at 60 frames a second and a sound device, on a simulated real clock.
class MixerTest : public testing::Test {
protected:
    void PlaySong(float pitch = 1, bool loop = false, double length = 30) {
        scape.playbacks = {{.id = 1, .clip = ClipOf(Tone(kSongHertz), length, 1000), .pitch = pitch, .loop = loop}};
    }

    void Run(double seconds) {
        // Steps of 0.5 ms are fine compared with a block of 10 ms and a frame of 17 ms, so both
        // happen close to their due times.
        for (const double end = now + seconds; now < end; now += 0.0005) {
            if (now >= nextFrame) RunFrame();
            // Lateness delays only this call. nextBlock keeps its regular schedule, so random
            // delays do not add up.
            if (now >= nextBlock + lateness) RenderBlock();
        }
    }

    void RunFrame() {
        // One frame moves the game by at most 0.25 seconds; after a stall of 1.5 seconds the song
        // therefore stands 1.25 seconds behind real time.
        scape.time += std::min(now - lastFrame, 0.25);
        lastFrame = now;
        nextFrame = now + 1.0 / 60;
        mixer.Follow(scape, now);
    }

    void RenderBlock() {
        output.resize(output.size() + kBlock);
        mixer.Render(std::span(output).last(kBlock), now);
        // The game time at which the block was due, not when it was rendered late. It has to be
        // taken before nextBlock moves on.
        blockGameTime = scape.time + nextBlock - lastFrame;
        // A device that runs at 1.01 uses up its block sooner, after about 9.9 ms.
        nextBlock += kBlock / (kRate * deviceSpeed);
        lateness = std::uniform_real_distribution(0.0, jitter)(random);
    }

    // How far the latest block of output is from where the game says that the song stands.
    double Offset() const {
        const StereoSample sample = output[output.size() - kBlock];
        // Left and right are the sine and cosine of one phase, so together they keep the radius
        // 0.5 wherever the song is.
        EXPECT_NEAR(std::hypot(sample.left, sample.right), 0.5, 0.02) << "The song is not heard";
        // Turns the phase into seconds: a quarter turn at 0.25 Hz is 1 second.
        const double heard = std::atan2(sample.left, sample.right) / (2 * std::numbers::pi * kSongHertz);
        // The tone repeats every 4 seconds, so the difference is folded into the range from -2 to
        // 2; an error of a whole period would not show.
        return std::remainder(heard - scape.playbacks[0].PositionAt(blockGameTime), 1 / kSongHertz);
    }

    void ExpectInStepFor(double seconds) {
        for (double time = 0; time < seconds; time += 0.1) {
            ASSERT_NEAR(Offset(), 0, 0.010) << "after " << time << " s";
            Run(0.1);
        }
    }

    void ExpectNoClick() const {
        for (std::size_t i = 2; i < output.size(); ++i) {
            // From one sample to the next the song itself changes by less than 0.0001, so a step
            // of 0.01 can only be a break in the sound.
            ASSERT_NEAR(output[i].left, output[i - 1].left, 0.01) << "at " << static_cast<double>(i) / kRate;
        }
    }

    Mixer mixer{kRate};
    Soundscape scape;
    std::vector<StereoSample> output;
    std::mt19937 random;
    double now = 0, lastFrame = 0, nextFrame = 0, nextBlock = 0, blockGameTime = 0;
    double deviceSpeed = 1, jitter = 0.004, lateness = 0;
};

TEST_F(MixerTest, WaitsOutAStallAndGoesOnInStep) {
    PlaySong(1.2f);
    // The stalls lie on both sides of the 0.25 seconds that a frame may count.
    for (const double stall : {0.1, 0.26, 0.3, 1.5}) {
        Run(1);
        nextFrame = lastFrame + stall;
        // The last frame is at most about 17 ms old, so stopping 20 ms short ends this run before
        // the late frame comes.
        Run(stall - 0.02);
        if (stall > 1) {
            EXPECT_EQ(output.back().left, 0) << "The song runs on without the game";
        }
        Run(0.35);
        ExpectInStepFor(1);
    }
    ExpectNoClick();
}

TEST_F(MixerTest, CatchesUpAfterAnUnderrun) {
    PlaySong();
    for (const double gap : {0.02, 0.08, 0.6}) {
        Run(1);
        // The device asks for nothing during the gap. The recording joins the samples before and
        // after it, so ExpectNoClick also covers the seam.
        nextBlock += gap;
        Run(gap + 0.35);
        ExpectInStepFor(2);
    }
    ExpectNoClick();
}

TEST_F(MixerTest, StaysInStepOnADeviceThatRunsFastOrSlow) {
    PlaySong();
    deviceSpeed = 1.01;
    Run(0.1);
    ExpectInStepFor(10);
    // The speed changes without a pause for recovery, so the mixer has to stay within 10 ms
    // throughout the change.
    deviceSpeed = 1;
    ExpectInStepFor(5);
    deviceSpeed = 0.99;
    ExpectInStepFor(10);
    ExpectNoClick();
}

TEST(MixClock, DoesNotJumpOrWaverWhenTheDeviceAsksInBursts) {
    constexpr double kSeconds = 0.01;
    MixClock clock;
    double expectedStart = 0;
    for (int block = 0; block < 2000; ++block) {
        // Integer division makes bursts of four: blocks 0 to 3 all ask at time 0, blocks 4 to 7 at
        // 0.04 seconds.
        const auto span = clock.Advance(block / 4 * 4 * kSeconds, kSeconds);
        // The first 10 seconds are left for the clock to settle.
        if (block > 1000) {
            // Each span has to begin where the previous one ended, or samples would be skipped or
            // repeated.
            ASSERT_NEAR(span.start, expectedStart, 1e-9);
            ASSERT_NEAR(span.speed, 1, 0.002);
        }
        expectedStart = span.start + kSeconds * span.speed;
    }
}

TEST_F(MixerTest, LoopsSeeksAndStopsWithoutAClick) {
    // The clip lasts exactly one period of the tone, so its end meets its beginning in phase and a
    // loop need not click.
    PlaySong(1, true, 1 / kSongHertz);
    Run(0.1);
    ExpectInStepFor(5);

    // The seek arrives as a playback with a new id, and the jump to 1.7 seconds must not leave a
    // step in the output.
    scape.playbacks[0].id = 2;
    scape.playbacks[0].position = 1.7;
    Run(0.1);
    ExpectInStepFor(1);

    scape.playbacks.clear();
    Run(0.05);
    EXPECT_EQ(output.back().left, 0);
    ExpectNoClick();
}

TEST_F(MixerTest, PlaysAnEffectOnceFromItsFirstSampleToItsLast) {
    Run(0.5);
    // A constant level makes the length measurable: counting samples above 0.45 tells how long the
    // effect was heard at full strength.
    const auto effect = ClipOf([](double) { return StereoSample{0.5f, 0.5f}; }, 0.1, kRate);
    scape.playbacks = {{.id = 1, .clip = effect, .since = scape.time}};
    Run(0.09);
    // The effect leaves the soundscape after 90 ms, yet nearly all of its 100 ms, 1600 samples
    // give or take 10, must be heard.
    scape.playbacks.clear();
    Run(0.5);
    EXPECT_NEAR(std::ranges::count_if(output, [](StereoSample sample) { return sample.left > 0.45; }), 0.1 * kRate, 10);
}

TEST_F(MixerTest, KeepsManyLoudSoundsWithinFullScale) {
    const auto tone = ClipOf(Tone(440), 1);
    // Eight equal tones of 0.5 would add up to 4, far beyond full scale.
    for (std::uint64_t id = 1; id <= 8; ++id) scape.playbacks.push_back({.id = id, .clip = tone});
    Run(0.5);
    EXPECT_TRUE(std::ranges::all_of(output, [](StereoSample sample) { return std::abs(sample.left) <= 1; }));
    // Turned down, not cut off: the two channels still draw a circle.
    for (const StereoSample sample : std::span(output).last(kBlock)) {
        ASSERT_NEAR(std::hypot(sample.left, sample.right), 0.92, 0.05);
    }
}

}  // namespace
}  // namespace qv
