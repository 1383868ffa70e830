/*
 * Runs the calibration screen on a scale from 0 to 1. The test clip is started again and again,
 * and each fixed step turns its sample position into the height of the moving line. A tap only
 * sets a flag, and a fixed step then leaves the mark. The delay is edited in CurDelayTime and
 * stored when the screen closes.
 */
#include "run/calibration/MusicSettings.h"

#include <fmt/format.h>

#include "platform/services/Device.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "run/audio/MusicPlayer.h"
#include "run/calibration/MusicSettingsLoader.h"
#include "run/calibration/UserDelay.h"
#include "run/controller/BaseGameController.h"
#include "ui/root/InternalUIRootUIPanel.h"
#include "ui/sound/AudioUIPanel.h"

namespace qv {
namespace {

constexpr float kStep = 0.01f;
constexpr float kRepeatSeconds = 3;
// Just past the top of the scale, which is at 1.
constexpr float kOutOfSight = 1.1f;

// From 0 at the bottom of the scale to 1 at its top.
void PlaceMarker(Node& marker, float height) { marker.SetAnchor({0.5f, height}); }

// As the device writes numbers: every other language that the game knows has a decimal comma.
std::string WithTwoDecimals(float number) {
    std::string text = fmt::format("{:.2f}", number);
    const SystemLanguage language = Device::Get().Language();
    // Other is treated like English, so an unknown language keeps the point.
    if (language != SystemLanguage::English && language != SystemLanguage::Other) std::ranges::replace(text, '.', ',');
    return text;
}

}  // namespace

void MusicSettings::OnCreate() { SetDelay(UserDelay()); }

void MusicSettings::OnStart() {
    MPlayer->Load(adjustmentTrack);
    // The clip has to be loaded first: OnFixedStep divides by this length.
    AdjustmentMusicLength = static_cast<float>(MPlayer->TotalSamples());
    StartRoutine(PlayAdjustment());
    AnchorsLine->SetActive(false);
    PlaceMarker(*MusicLine, kOutOfSight);
    plusButton->onClick.Add(this, [this] { Plus(); });
    reduceButton->onClick.Add(this, [this] { Reduce(); });
    backButton->onClick.Add(this, [this] { CloseButtonClick(); });
}

Routine MusicSettings::PlayAdjustment() {
    while (true) {
        MPlayer->Play();
        co_await Seconds(kRepeatSeconds);
    }
}

void MusicSettings::OnFixedStep() {
    if (!MPlayer->IsPlaying()) return PlaceMarker(*MusicLine, kOutOfSight);
    // Falls as the clip plays: a quarter of the way in, the line stands at 0.75.
    const float height = Clamp01(1 - static_cast<float>(MPlayer->SamplePosition()) / AdjustmentMusicLength);
    PlaceMarker(*MusicLine, height);
    // Clearing the flag as it is read makes one tap leave one mark, at the height the line was
    // just given.
    if (!std::exchange(snap, false)) return;
    AnchorsLine->SetActive(true);
    PlaceMarker(*AnchorsLine, height);
}

void MusicSettings::OnPointerDown(const PointerEvent&) {
    // In the silence between two plays the line is out of sight, so there is no height to mark.
    if (MPlayer->IsPlaying()) snap = true;
}

void MusicSettings::Plus() { SetDelay(CurDelayTime + kStep); }

void MusicSettings::Reduce() { SetDelay(CurDelayTime - kStep); }

void MusicSettings::SetDelay(float delay) {
    // Whatever reads as zero is zero, so that steps through it land on it exactly.
    CurDelayTime = std::abs(delay) < kStep / 2 ? 0 : std::clamp(delay, -1.f, 1.f);
    CurDelayText->text = WithTwoDecimals(CurDelayTime);
    // Maps -1 to 1 onto 0 to 1: a delay of -0.16 stands at 0.42, and no delay in the middle.
    PlaceMarker(*CtrlNode, CurDelayTime * 0.5f + 0.5f);
}

void MusicSettings::CloseButtonClick() {
    MusicSettingsLoader::Instance().Unload();
    ApplySetting();
    UIRoot().GetAudioUIPanel()->PlayPauseAudio();
}

void MusicSettings::ApplySetting() {
    // Stored before the controller is told, since it may read the delay back from there.
    UserDelay() = CurDelayTime;
    if (BaseGameController::theCtrl) BaseGameController::theCtrl->RefreshUserDelayTime();
}

}  // namespace qv
