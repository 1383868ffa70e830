#pragma once

#include <future>

#include "platform/services/Device.h"

namespace qv {

// The computer, as the system describes it.
class DesktopDevice : public Device {
public:
    DesktopDevice();

    SystemLanguage Language() const override { return language_; }
    std::string Model() const override;
    std::string SystemVersion() const override;
    HeadsetType DetectHeadset() override;

private:
    SystemLanguage language_;
    HeadsetType headset_ = HeadsetType::None;
    std::future<HeadsetType> nextHeadset_;
};

// Judges by the name of a sound device, which is all that the sound systems have in common.
HeadsetType HeadsetOfOutput(std::string name);

std::string SystemProcessorName();

}  // namespace qv
