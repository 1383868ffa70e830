/*
 * Looks once a second for a change of sound output and reports it to analytics. `InitAudioMethod`
 * sets the starting point without a change event; later checks compare against it.
 */
#include "services/device/HeadphoneCheckController.h"

#include "platform/core/Time.h"
#include "services/analytics/AnalyticsUtility.h"

namespace qv {
namespace {

constexpr float kSecondsBetweenChecks = 1;

std::string OutputName(HeadsetType type) {
    switch (type) {
        case HeadsetType::Wired: return "usb";
        case HeadsetType::Bluetooth: return "bluetooth";
        default: return "normal";
    }
}

}  // namespace

void HeadphoneCheckController::InitAudioMethod() {
    headsetType = Device::Get().DetectHeadset();
    AnalyticsUtility::SetAudio(OutputName(headsetType));
}

void HeadphoneCheckController::OnFrame() {
    numbner += Time::Delta();
    if (numbner < kSecondsBetweenChecks) return;
    // Starts again from 0 and drops the excess, so checks are at least a second apart.
    numbner = 0;
    AudioMethod();
}

void HeadphoneCheckController::AudioMethod() {
    // An unchanged output sends nothing.
    if (Device::Get().DetectHeadset() == headsetType) return;
    headsetType = Device::Get().DetectHeadset();
    AnalyticsUtility::Track_AudioChange(OutputName(headsetType));
    AnalyticsUtility::SetAudio(OutputName(headsetType));
}

}  // namespace qv
