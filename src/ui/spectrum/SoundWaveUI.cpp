/*
 * Builds the bars once, then sets their heights from the playing song's spectrum. Init has to come
 * first: it takes the source, sizes the spectrum buffer and fixes where the circle's bins lie.
 * OnFrame then refills that buffer and hands each set of bars to Follow. The phase changes the
 * gain, lift and ceiling of the heights; the colour scheme is set separately.
 */
#include "ui/spectrum/SoundWaveUI.h"

#include <algorithm>

#include "platform/audio/AudioSource.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/particles/ParticleSystem.h"
#include "ui/hud/InternalUIController.h"
#include "ui/hud/ProgressScoreUIPanel.h"
#include "ui/root/InternalUIRootUIPanel.h"

namespace qv {
namespace {

constexpr int kRowBins = 64;
// From bin 28, 36 bars reach bin 63, the last of the row's 64. One bar more would make `at` throw.
constexpr int kFirstRowBin = 28;
constexpr float kBarWidth = 3;
constexpr std::size_t kMostLeftBars = 43, kMostRightBars = 42;

void Flatten(const SoundWaveUI::Bars& bars) {
    for (Node* bar : bars) bar->SetLocalScale(0);
}

}  // namespace

void SoundWaveUI::Init(Ref<AudioSource> source) {
    audioSource = source;
    // A later Init with another source reuses the bars; building again would append duplicates to
    // the sets.
    if (!isStart) CreatCircle();
    isStart = true;

    if (uIType == UIType::NewExternalUI) return Flatten(newSoundWaveItem);
    iCount = uIType == UIType::InternalUI ? iconCount : iconCount / 2;
    if (uIType == UIType::InternalUI) LeftRight(DirectionType::None);
    Flatten(CircleBars());
}

void SoundWaveUI::Hide() { node().Destroy(); }

void SoundWaveUI::ReplaceMusic() { Flatten(newSoundWaveItem); }

void SoundWaveUI::CreatCircle() {
    spectrumData.resize(uIType == UIType::NewExternalUI ? kRowBins : 2 * iconCount);
    if (uIType == UIType::NewExternalUI) return;

    const float angle = radian / static_cast<float>(iconCount);
    const int count = uIType == UIType::InternalUI ? iconCount / 2 : iconCount;
    InstantiationObject(count, 0, angle, parentLeft, DirectionType::Left);
    // Left sets start at step 0 and right ones at step 1, so the bar where the two halves meet at
    // the top is not doubled.
    InstantiationObject(count, 1, angle, parentRight, DirectionType::Right);
    parentLeft->SetLocalEuler({0, 180, 0});
    if (uIType != UIType::InternalUI) return;

    InstantiationObject(count, 0, angle, parentLeftTwo, DirectionType::LeftDown);
    InstantiationObject(count, 1, angle, parentRightTwo, DirectionType::RightDown);
    parentLeftTwo->SetLocalEuler({0, 180, -180});
    parentRightTwo->SetLocalEuler({0, 0, -180});
}

void SoundWaveUI::InstantiationObject(int count, int startValue, float angle, Node* parent,
                                      DirectionType directionType) {
    Bars& bars = BarsOf(directionType);
    const bool left = directionType == DirectionType::Left || directionType == DirectionType::LeftDown;
    for (int k = startValue; k < startValue + count; ++k) {
        const float degrees = static_cast<float>(k) * angle;
        Node& bar = Instantiate(obj, parent);
        bar.name = std::to_string(k);
        bar.SetLocalPosition(fRadius * Vec3(std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees)), 0));
        // Turns the bar by minus its angle, so that it points away from the centre: at 90 degrees
        // it sits at x = fRadius, turned by 270.
        bar.SetLocalEuler({0, 0, std::abs(degrees - 360)});
        // The size is read before the bar is added, so a left set shows its first 43 bars. Hidden
        // bars stay in the set and still use up their bins.
        bar.SetActive(!isInternal || bars.size() < (left ? kMostLeftBars : kMostRightBars));
        bars.push_back(bar);
    }
}

SoundWaveUI::Bars& SoundWaveUI::BarsOf(DirectionType directionType) {
    switch (directionType) {
        case DirectionType::Right: return allSoundWaveItemRigth;
        case DirectionType::LeftDown: return allSoundWaveItemLeftTwo;
        case DirectionType::RightDown: return allSoundWaveItemRigthTwo;
        default: return allSoundWaveItemLeft;
    }
}

SoundWaveUI::Bars SoundWaveUI::CircleBars() const {
    Bars all = allSoundWaveItemLeft;
    for (const Bars* bars : {&allSoundWaveItemLeftTwo, &allSoundWaveItemRigth, &allSoundWaveItemRigthTwo}) {
        all.insert(all.end(), bars->begin(), bars->end());
    }
    return all;
}

void SoundWaveUI::PhaseTransformation(PhaseType phaseType) {
    // None and Four leave the heights as they are. Three gives a gain of 3 and a lift of 2.
    if (phaseType < PhaseType::One || phaseType > PhaseType::Three) return;
    phaseValue = static_cast<float>(phaseType);
    length = phaseValue - 1;
}

Color SoundWaveUI::ColorSwitch(PhaseType phaseType) {
    switch (phaseType) {
        case PhaseType::One: return {0.709f, 0.709f, 0.709f, 1};
        case PhaseType::Two:
        case PhaseType::Three:
        case PhaseType::Four: return {0.19f, 0.102f, 0.424f, 1};
        default: return Color::White();
    }
}

void SoundWaveUI::ChangeColor(Color color) {
    for (Node* bar : CircleBars()) bar->Children().front()->Get<MeshRenderer>()->tint = color;
}

void SoundWaveUI::LeftRight(DirectionType directionType) {
    if (directionType > DirectionType::Special) return;
    // The four schemes take the four phases, in order.
    const Color color = ColorSwitch(static_cast<PhaseType>(static_cast<int>(directionType) + 1));
    ChangeColor(color);
    for (ParticleSystem* effect : effectLevel) effect->startColor = color;
    if (directionType == DirectionType::Special) {
        UIRoot().GetInternalUIController()->progressScoreUIPanel->PhaseTransformation();
    }
}

void SoundWaveUI::OnFrame() {
    // While the source is not playing, the bars keep their last height.
    if (!audioSource || !audioSource->IsPlaying()) return;
    audioSource->ReadSpectrum(spectrumData, {.channel = 1, .zoom = spectrumZoom});
    if (uIType == UIType::NewExternalUI) return Follow(newSoundWaveItem, kFirstRowBin, 1);

    // Both circles start at iconCount / 2, bin 32 by default. Every set starts from that same bin,
    // which is what makes the sets mirror each other.
    const int firstBin = uIType == UIType::InternalUI ? iCount / 2 : iCount;
    for (const Bars* bars :
         {&allSoundWaveItemLeft, &allSoundWaveItemRigth, &allSoundWaveItemLeftTwo, &allSoundWaveItemRigthTwo}) {
        Follow(*bars, firstBin);
    }
}

float SoundWaveUI::NextHeight(const Node& bar, int bin) const {
    // Closes half the gap to the target each frame. In phase Two a level of 0.01 gives 0.01 * 50 *
    // 2 + 1 = 2, so a bar at 0 goes to 1, then 1.5. The ceiling there is 3.5 + 2 - 1 = 4.5.
    const float target = spectrumData.at(bin) * intensityValue * phaseValue + length;
    return std::min(std::lerp(bar.LocalScale().y, target, 0.5f), maxLength + phaseValue - 1);
}

void SoundWaveUI::Follow(const Bars& bars, int firstBin, float leastHeight) {
    int bin = firstBin;
    for (Node* bar : bars) bar->SetLocalScale({kBarWidth, std::max(NextHeight(*bar, bin++), leastHeight), 1});
}

}  // namespace qv
