#pragma once

#include <filesystem>

#include "hosts/common/services/LocalAnalytics.h"
#include "platform/core/Ref.h"

namespace qv {

// Local analytics that also records the automatic events, and remembers in its folder which installation this is.
class DesktopAnalytics : public LocalAnalytics, public Object {
public:
    DesktopAnalytics(ServiceRecorder& recorder, std::filesystem::path folder)
        : LocalAnalytics(recorder), folder_(std::move(folder)) {}

    void Start(const Configuration&) override;
    void EnableAutomaticEvents() override;
    std::string DistinctId() override { return distinctId_; }

    // The game has quit in good order. A run that never gets here is reported as a crash by the next.
    void End();

private:
    std::filesystem::path folder_;
    std::string distinctId_;
    bool newInstall_ = false;
    bool automatic_ = false;
};

}  // namespace qv
