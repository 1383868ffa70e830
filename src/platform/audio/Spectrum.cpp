/*
 * Measures how strong each band of frequencies is in the samples just before a given one.
 * MeasureSpectrum derives the transform's size from the number of bins and the zoom, then finds or
 * builds a Transform for that size and window. Measure weights the samples, transforms them and
 * scales the magnitudes into the bins.
 */
#include "platform/audio/Spectrum.h"

#include <kiss_fftr.h>

#include <cmath>
#include <map>
#include <numbers>
#include <numeric>

#include "platform/audio/ClipReader.h"

namespace qv {
namespace {

// A transform of one size and window, with its buffers, kept so that a frame's measurement allocates nothing.
class Transform {
public:
    Transform(int size, SpectrumWindow window) : weights_(size, 1.0f), input_(size), output_(size / 2 + 1) {
        std::size_t planSize = 0;
        // Without memory to work in, this call only reports how many bytes the plan needs; the
        // second call builds it in planMemory_.
        kiss_fftr_alloc(size, false, nullptr, &planSize);
        planMemory_.resize(planSize);
        plan_ = kiss_fftr_alloc(size, false, planMemory_.data(), &planSize);

        if (window == SpectrumWindow::Hamming) {
            for (int i = 0; i < size; ++i) weights_[i] = 0.54 - 0.46 * std::cos(2 * std::numbers::pi * i / size);
        }
        // A full-scale tone centred on a bin reaches half the sum of the weights: 512 for 1024
        // rectangular ones, which a scale of 2 / 1024 brings to 1.
        scale_ = 2 / std::accumulate(weights_.begin(), weights_.end(), 0.0f);
    }

    void Measure(ClipReader& reader, std::int64_t end, int channel, std::span<float> bins) {
        const std::int64_t size = std::ssize(input_);
        for (std::int64_t i = 0; i < size; ++i) {
            const StereoSample sample = reader.At(end - size + i);
            input_[i] = (channel == 0 ? sample.left : sample.right) * weights_[i];
        }
        kiss_fftr(plan_, input_.data(), output_.data());
        for (std::size_t i = 0; i < bins.size(); ++i) bins[i] = std::hypot(output_[i].r, output_[i].i) * scale_;
    }

private:
    std::vector<float> weights_;
    std::vector<float> input_;
    std::vector<kiss_fft_cpx> output_;
    std::vector<std::byte> planMemory_;
    kiss_fftr_cfg plan_;
    float scale_;
};

}  // namespace

void MeasureSpectrum(ClipReader& reader, std::int64_t sample, const SpectrumOptions& options, std::span<float> bins) {
    static std::map<std::pair<int, SpectrumWindow>, Transform> transforms;
    if (bins.empty()) return;
    // With 512 bins and a zoom of 8 the size is 8192, which yields 4097 outputs; Measure takes the
    // first 512, the lowest eighth.
    const int size = 2 * static_cast<int>(bins.size()) * std::max(options.zoom, 1);
    // Built in place because plan_ points into the transform's own planMemory_; a map never moves
    // its elements.
    Transform& transform = transforms.try_emplace({size, options.window}, size, options.window).first->second;
    transform.Measure(reader, sample, options.channel, bins);
}

}  // namespace qv
