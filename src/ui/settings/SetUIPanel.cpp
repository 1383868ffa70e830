/*
 * Runs the settings screen: a press changes the stored setting, redraws its switch and passes the
 * change on to whatever depends on it. The three switches store 0 for on and anything else for
 * off, which is also the index of the look to show. OnStart binds the controls, and Show redraws
 * the switches from the cache. The two developers' buttons only count taps until their limit is
 * reached.
 */
#include "ui/settings/SetUIPanel.h"

#include "platform/motion/Tween.h"
#include "platform/scene/Scenes.h"
#include "platform/services/AdMediation.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/controls/Dropdown.h"
#include "run/calibration/MusicSettingsLoader.h"
#include "run/controller/GameControllerForRuntime.h"
#include "services/analytics/AnalyticsUtility.h"
#include "shell/assets/AAManager.h"
#include "shell/language/LanguageController.h"
#include "shell/language/Utilitys.h"
#include "shell/state/Cache.h"
#include "ui/home/InternalStartPlayUIPanel.h"
#include "ui/root/InternalUIRootUIPanel.h"
#include "ui/root/ScreenHelpers.h"
#include "ui/sound/AudioUIPanel.h"

namespace qv {
namespace {

constexpr int kTapsForTestFolder = 20;
constexpr int kTapsForDebugger = 30;

// Any value other than 0 becomes 0, so a setting is back to 0 or 1 after one press.
void Flip(Pref<int>& setting) { setting = setting == 0 ? 1 : 0; }

// Brings the image up to the colour, and lets it vanish again.
void Flash(Image& image, Color color) {
    // Counts for each half: the flash takes one second in all and leaves the image fully
    // transparent.
    constexpr float kSeconds = 0.5f;
    const auto paint = [&image](Color now) { image.color = now; };
    Tween::Tint(image, image.color, color, kSeconds, paint).OnComplete([&image, color, paint] {
        Tween::Tint(image, color, {0, 0, 0, 0}, kSeconds, paint);
    });
}

}  // namespace

void SetUIPanel::OnStart() {
    // The sound switch clicks only once it has been flipped, and the developers' buttons keep quiet.
    voiceButton->onClick.Add(this, [this] { VoiceButtonClick(); });
    aaDebugButton->onClick.Add(this, [this] { OnAADebugClick(); });
    debugbutton->onClick.Add(this, [this] { DebugbuttonClick(); });
    BindClick(shockButton, this, &SetUIPanel::ShockButtonClick);
    BindClick(postButton, this, &SetUIPanel::PostButtonClick);
    BindClick(musicButton, this, &SetUIPanel::MusicSettingClick);
    BindClick(hideButton, this, &SetUIPanel::Hide);

    // Set before the handler is attached, so that showing the present language cannot be taken for
    // a change and reported.
    languageDropdown->SetValue(static_cast<int>(Utilitys::CurrentLanguage));
    languageDropdown->onValueChanged.Add(this, [this](int value) {
        ButtonClickAudio();
        LanguageTypeDataUpdate(value);
    });
}

void SetUIPanel::Show() {
    node().SetActive(true);
    VoiceUIShow();
    ShockUIShow();
    PostUIShow();
    // Taps count only within one opening of the screen, however slowly they come.
    aaDebugClickCount = debugNumber = 0;
}

void SetUIPanel::Hide() { node().SetActive(false); }

// The list holds the look for on first, so the comparison gives 0 for on and 1 for off. The next
// two work alike.
void SetUIPanel::VoiceUIShow() { ShowOnly(goVoiceList, Cache().SetVoice != 0); }

void SetUIPanel::ShockUIShow() { ShowOnly(goShockList, Cache().SetShock != 0); }

void SetUIPanel::PostUIShow() { ShowOnly(goPostList, Cache().SetPost != 0); }

void SetUIPanel::VoiceButtonClick() {
    Flip(Cache().SetVoice);
    VoiceUIShow();
    // The volume follows the new setting before the click plays: switching the sound on is heard,
    // and switching it off is not.
    UIRoot().GetAudioUIPanel()->UpdateAudioVolume();
    ButtonClickAudio();
}

void SetUIPanel::ShockButtonClick() {
    Flip(Cache().SetShock);
    ShockUIShow();
    // The root has no controller until its Init has run; the setting is stored either way.
    if (const auto controller = UIRoot().gameControllerForRuntime) controller->RefreshVibration();
}

void SetUIPanel::PostButtonClick() {
    Flip(Cache().SetPost);
    PostUIShow();
    // This belongs to the post-processing switch. Loudness is handled in VoiceButtonClick.
    if (const auto controller = UIRoot().gameControllerForRuntime) controller->RefreshVolume();
}

// The value is the dropdown's index, cast straight to LanguageType, so the options and the enum
// must keep the same order.
void SetUIPanel::LanguageTypeDataUpdate(int value) {
    Cache().LanguageTypeData = value;
    // Switched before the texts are told to update and before the name is looked up, so the events
    // carry the new language.
    Utilitys::CurrentLanguage = static_cast<LanguageType>(value);
    const std::string name = Utilitys::LanguageName(Utilitys::CurrentLanguage);
    AnalyticsUtility::Track_Language_Change(name);
    AnalyticsUtility::UserSet_Language(name);
    for (LanguageController* text : Scenes::World().GetAllInTree<LanguageController>()) text->UpdateContent();
    // The dice time and the difficulty on the home screen are refreshed by calls of their own,
    // after the general pass over the texts.
    UIRoot().GetInternalStartUIPanel()->UpdatePlayDiceTime();
    UIRoot().GetInternalStartUIPanel()->ShowDifficultyUI();
}

void SetUIPanel::MusicSettingClick() {
    // The background music pauses before the calibration opens.
    UIRoot().GetAudioUIPanel()->PauseBGAudio();
    MusicSettingsLoader::Instance().ShowMusicSetting();
}

void SetUIPanel::OnAADebugClick() {
    // The first 19 taps only count; the 20th acts, and the count starts over.
    if (++aaDebugClickCount < kTapsForTestFolder) return;
    aaDebugClickCount = 0;
    // Each full round of taps toggles the key: a stored 1 becomes 0, and any other value becomes
    // 1.
    const bool on = Prefs::GetInt(AAManager::DEBUG_KEY) != 1;
    Prefs::SetInt(AAManager::DEBUG_KEY, on ? 1 : 0);
    // Green tells that the key is now on, red that it is off.
    Flash(*aaDebugButton->node().Get<Image>(), on ? Color{0, 1, 0, 1} : Color{1, 0, 0, 1});
}

// Counts like OnAADebugClick, but to 30, and on a counter of its own.
void SetUIPanel::DebugbuttonClick() {
    if (++debugNumber < kTapsForDebugger) return;
    debugNumber = 0;
    AdMediation::Get().ShowDebugger();
}

}  // namespace qv
