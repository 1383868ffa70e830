#pragma once

#include "platform/scene/Node.h"
#include "platform/scene/Routine.h"
#include "platform/widgets/Pointer.h"

namespace qv {

class AudioClip;
class Button;
class Label;
class MusicPlayer;

// The latency calibration screen. A line runs down a scale while a test clip plays; the player taps on hearing its last
// beat, which leaves a mark, and moves the delay's marker onto that mark.
class MusicSettings : public Component, public PointerHandler {
public:
    Ref<Label> CurDelayText;
    Ref<MusicPlayer> MPlayer;
    std::shared_ptr<AudioClip> adjustmentTrack;  // The test clip.
    Ref<Node> MusicLine;
    Ref<Node> AnchorsLine;  // Where the player tapped.
    Ref<Node> CtrlNode;     // The delay.
    Ref<Button> plusButton;
    Ref<Button> reduceButton;
    Ref<Button> backButton;

    float CurDelayTime = 0;

    void Plus();
    void Reduce();
    void CloseButtonClick();
    void ApplySetting();

    void OnCreate() override;
    void OnStart() override;
    void OnFixedStep() override;
    void OnPointerDown(const PointerEvent& eventData) override;

private:
    Routine PlayAdjustment();
    void SetDelay(float delay);

    float AdjustmentMusicLength = 0;  // In samples.
    bool snap = false;                // A tap is waiting to be marked.
};

}  // namespace qv
