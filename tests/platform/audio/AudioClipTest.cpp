/*
 * Checks that decoded clips match, sample by sample, the waveform they were made from, and that
 * damaged files give no clip. Test sounds are synthesised as WAV, and Mp3File passes them through
 * the lame command-line encoder, which therefore has to be installed.
 */
#include <gtest/gtest.h>

#include <random>

#include "platform/audio/AudioClip.h"
#include "platform/audio/ClipReader.h"
#include "support/Process.h"
#include "support/Sounds.h"
#include "support/TemporaryFolder.h"

namespace qv {
namespace {

std::string Mp3File(const Waveform& waveform, double seconds) {
    const TemporaryFolder folder;
    const std::string wav = folder.Write("in.wav", WavFile(waveform, seconds));
    EXPECT_EQ(Process::Run({"lame", "--quiet", "-V4", wav, folder / "out.mp3"}).status, 0);
    return folder.Read("out.mp3");
}

TEST(AudioClip, DecodesWithoutPaddingAndSeeksToTheSample) {
    const Waveform tone = Tone(1237);  // One sample early or late is off by up to 0.09.
    for (const std::string& file : {WavFile(tone, 3), Mp3File(tone, 3)}) {
        const auto clip = AudioClip::Decode(file);
        ASSERT_TRUE(clip);
        // MP3 encoding pads a sound with silence, so the exact 132300 samples show that the
        // padding was removed.
        EXPECT_EQ(clip->samples(), 3 * 44100);

        ClipReader reader(clip);
        // The starts jump forwards and backwards, near and far, so the reader has to seek and
        // cannot just go on decoding.
        for (const int start : {2000, 100003, 50000, 51000, 58001, 1500, 129000}) {
            for (int i = start; i < start + 50; ++i) {
                ASSERT_NEAR(reader.At(i).left, tone(i / 44100.0).left, 0.02) << i;
                ASSERT_NEAR(reader.Between(i + 0.5).right, tone((i + 0.5) / 44100).right, 0.02) << i;
            }
        }
        // Positions just outside the clip, on either side, read as silence.
        EXPECT_EQ(reader.At(-1).right, 0);
        EXPECT_EQ(reader.At(clip->samples()).right, 0);
    }
}

TEST(AudioClip, ADamagedFileIsAFailedLoad) {
    const std::string wav = WavFile(Tone(440), 1);
    const std::string mp3 = Mp3File(Tone(440), 2);
    std::string noise(100000, 0);
    // The default seed gives the same noise on every run.
    std::mt19937 random;
    for (char& byte : noise) byte = static_cast<char>(random());

    // Byte 22 of a WAV header is the low byte of the channel count, so clearing it leaves no
    // channels. The hole overwrites 2000 bytes in place, so the length of that MP3 does not give
    // the damage away.
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"text", "<html>Not found</html>"},
        {"noise", noise},
        {"WAV cut in its header", wav.substr(0, 30)},
        {"WAV cut short", wav.substr(0, wav.size() / 2)},
        {"WAV of no channels", std::string(wav).replace(22, 1, 1, '\0')},
        {"MP3 cut short", mp3.substr(0, mp3.size() / 2)},
        {"MP3 with a hole", std::string(mp3).replace(mp3.size() / 2, 2000, 2000, '\0')},
    };
    for (const auto& [name, bytes] : cases) EXPECT_FALSE(AudioClip::Decode(bytes)) << name;
    EXPECT_FALSE(AudioClip::Load("Sounds/no-such-sound.wav"));
}

}  // namespace
}  // namespace qv
