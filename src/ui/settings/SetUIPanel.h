#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace qv {

class Button;
class Dropdown;

// The settings: sound, vibration, visual effects, the language and the way to the latency calibration.
class SetUIPanel : public Component {
public:
    // Each list holds its switch's look when on, then when off.
    Ref<Button> voiceButton;  // Sound.
    std::vector<Ref<Node>> goVoiceList;
    Ref<Button> shockButton;  // Vibration.
    std::vector<Ref<Node>> goShockList;
    Ref<Button> postButton;  // Post-processing.
    std::vector<Ref<Node>> goPostList;
    Ref<Dropdown> languageDropdown;  // Its options are in the order of `LanguageType`.
    Ref<Button> musicButton;         // Opens the calibration.
    Ref<Button> hideButton;

    // For developers, and unseen. Many taps on the first choose the content server's other folder for the next launch;
    // on the second, they open the advertisements' debugger.
    Ref<Button> aaDebugButton;
    Ref<Button> debugbutton;

    void Show();
    void Hide();
    void VoiceButtonClick();
    void ShockButtonClick();
    void PostButtonClick();
    void LanguageTypeDataUpdate(int value);
    void MusicSettingClick();
    void OnAADebugClick();
    void DebugbuttonClick();

    void OnStart() override;

private:
    void VoiceUIShow();
    void ShockUIShow();
    void PostUIShow();

    int aaDebugClickCount = 0;
    int debugNumber = 0;
};

}  // namespace qv
