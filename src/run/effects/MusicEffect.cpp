/*
 * Averages a band of the spectrum each frame and scales it into material properties.
 */
#include "run/effects/MusicEffect.h"

#include "platform/audio/AudioSource.h"
#include "platform/graphics/Material.h"

namespace qv {

void MusicEffect::OnFrame() {
    m_anudio->ReadSpectrum(m_sample, {.window = SpectrumWindow::Hamming});
    float level = 0;
    // An empty band leaves the level at 0, and one that reaches past the 64 bins makes `at` throw.
    for (int i = m_sampleOffset; i < m_sampleRate; ++i) level += m_sample.at(i) / (m_sampleRate - m_sampleOffset);

    for (const auto& material : m_materialList) {
        if (m_isScale) material->SetFloat("_Scale", level * m_scaleRate + 1);
        material->SetFloat("_Emission", level * m_emissionRate).SetFloat("_Blend", level * m_blendRate);
    }
}

}  // namespace qv
