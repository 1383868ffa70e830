#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/StereoSample.h"

namespace qv {

// A sound as a function of time in seconds.
using Waveform = std::function<StereoSample(double)>;

// A sine on the left and a cosine on the right, at half of full scale.
Waveform Tone(double hertz);

// The bytes of a 16-bit stereo WAV file.
std::string WavFile(const Waveform& waveform, double seconds, int sampleRate = 44100);

std::shared_ptr<AudioClip> ClipOf(const Waveform& waveform, double seconds, int sampleRate = 8000);

}  // namespace qv
