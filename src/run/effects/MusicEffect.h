#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/scene/Component.h"

namespace qv {

class AudioSource;
class Material;

// Makes materials pulse with a band of the music's spectrum, through "_Emission", "_Blend" and "_Scale".
class MusicEffect : public Component {
public:
    Ref<AudioSource> m_anudio;
    int m_sampleOffset = 5;  // The band: from this bin,
    int m_sampleRate = 10;   // up to but not including this one.
    bool m_isScale = false;
    float m_scaleRate = 1;
    float m_emissionRate = 20;
    float m_blendRate = 20;
    std::vector<std::shared_ptr<Material>> m_materialList;

    void OnFrame() override;

private:
    std::array<float, 64> m_sample{};
};

}  // namespace qv
