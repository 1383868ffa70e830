#pragma once

#include <cstdint>
#include <span>

namespace qv {

class ClipReader;

enum class SpectrumWindow { Rectangular, Hamming };

// What to measure of a sound's spectrum.
struct SpectrumOptions {
    int channel = 0;  // 0 is left, 1 is right.
    SpectrumWindow window = SpectrumWindow::Rectangular;
    // The bins divide the frequencies up to half the sample rate evenly. Music lives at the low end of that, so a zoom
    // of 8 spends them on the lowest eighth, up to about 2.8 kHz.
    int zoom = 1;
};

// Fills the bins from the sound that leads up to a sample. A full-scale tone gives about 1 in its bin.
void MeasureSpectrum(ClipReader& reader, std::int64_t sample, const SpectrumOptions& options, std::span<float> bins);

}  // namespace qv
