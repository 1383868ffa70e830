#pragma once

#include <vector>

#include "platform/core/Color.h"
#include "platform/scene/Template.h"

namespace qv {

class AudioSource;
class ParticleSystem;

// Shows the spectrum of a playing song as bars, round a circle or in a row. Each bar follows one frequency bin.
class SoundWaveUI : public Component {
public:
    using Bars = std::vector<Ref<Node>>;

    enum class UIType {
        InternalUI,     // Four mirrored sets of bars on a circle.
        ExternalUI,     // Two.
        NewExternalUI,  // The template's own row.
    };
    // A set of bars, or a colour scheme.
    enum class DirectionType { None, Left, Right, Special, LeftDown, RightDown };
    enum class PhaseType { None, One, Two, Three, Four };

    UIType uIType = UIType::InternalUI;
    // A bar of the circle. Its first child has the mesh that is coloured.
    Template obj;
    Ref<Node> parentLeft, parentRight, parentLeftTwo, parentRightTwo;
    float radian = 180;  // The arc over which `iconCount` bars are spread, in degrees.
    int iconCount = 64;
    float fRadius = 190;
    bool isInternal = false;  // Leaves a gap in the circle by hiding the last bars of each set.
    Bars newSoundWaveItem;    // The row: 36 bars at most.
    std::vector<Ref<ParticleSystem>> effectLevel;

    int spectrumZoom = 1;  // See `SpectrumOptions`.
    float intensityValue = 50;
    float phaseValue = 3;
    float maxLength = 3.5f;
    float length = 0;  // Added to every bar's height.

    Ref<AudioSource> audioSource;
    std::vector<float> spectrumData;
    Bars allSoundWaveItemLeft, allSoundWaveItemRigth, allSoundWaveItemLeftTwo, allSoundWaveItemRigthTwo;

    // Follows the source from now on, with every bar starting from nothing.
    void Init(Ref<AudioSource> source);
    // Destroys it; the panel root makes another when asked.
    void Hide();
    void ReplaceMusic();

    void PhaseTransformation(PhaseType phaseType);
    static Color ColorSwitch(PhaseType phaseType);
    void ChangeColor(Color color);
    void LeftRight(DirectionType directionType);

    void OnFrame() override;

private:
    void CreatCircle();
    void InstantiationObject(int count, int startValue, float angle, Node* parent, DirectionType directionType);
    Bars& BarsOf(DirectionType directionType);
    Bars CircleBars() const;
    float NextHeight(const Node& bar, int bin) const;
    void Follow(const Bars& bars, int firstBin, float leastHeight = 0);

    int iCount = 32;       // Where in the spectrum the circle's bins lie.
    bool isStart = false;  // The bars have been built.
};

}  // namespace qv
