#pragma once

#include "hosts/common/services/ServiceRecorder.h"
#include "platform/services/EventAnalytics.h"

namespace qv {

// Event analytics that hands each event, with its super properties, to a recorder.
class LocalAnalytics : public EventAnalytics {
public:
    explicit LocalAnalytics(ServiceRecorder& recorder) : recorder_(recorder) {}

    void SetSuperProperties(const SuperPropertySource& source) override { superProperties_ = &source; }
    void Track(const std::string& event, const Parameters& parameters) override;
    void UpdateUser(UserOperation operation, const Parameters& parameters) override;

private:
    ServiceRecorder& recorder_;
    const SuperPropertySource* superProperties_ = nullptr;
};

}  // namespace qv
