#pragma once

#include <vector>

#include "hosts/common/services/LocalServices.h"
#include "hosts/headless/services/ScriptedAds.h"
#include "platform/services/Device.h"

namespace qv {

struct HeadlessOptions;

// The outside services under a script's control. They keep whatever reaches them until it is asked for.
class ScriptedServices : private ServiceRecorder {
public:
    explicit ScriptedServices(const HeadlessOptions& options);

    ScriptedAds ads;
    HeadsetType headset = HeadsetType::None;
    int hapticPulses = 0;

    std::vector<ServiceRecord> TakeRecords() { return std::exchange(records_, {}); }

private:
    void Write(const ServiceRecord& record) override { records_.push_back(record); }

    std::vector<ServiceRecord> records_;
    LocalServices installed_;
};

}  // namespace qv
