/*
 * Declares an advertisement source whose public mode and revenue can be changed at any time
 * between calls, and which passes its work to house advertisements when it owns some.
 */
#pragma once

#include <string_view>

#include "hosts/common/services/ServiceRecorder.h"
#include "hosts/common/services/ads/HouseAds.h"

namespace qv {

// Advertisements that behave as a script says. They are invisible unless the house advertisements are asked for.
class ScriptedAds : public AdSource {
public:
    // Ready, Late and Skip differ in when, or whether, the reward comes; Fail refuses to open, and
    // None reports that there is nothing to show.
    enum class Mode { Ready, Late, Skip, Fail, None };

    static std::optional<Mode> ModeNamed(std::string_view name);

    ScriptedAds(ServiceRecorder& recorder, bool showHouseAds);

    Mode mode = Mode::Ready;
    // Dollars for an impression; empty when the script names no amount.
    std::optional<double> revenue;

    bool HasFill() const override;
    std::optional<double> Revenue() const override { return revenue; }
    bool OpenFullScreen(AdKind kind, FullScreenCalls calls) override;
    void SetViewShown(AdKind kind, bool shown) override;
    void SetAutoRefresh(AdKind kind, bool on) override;
    std::vector<Sprite> NextNativeImages() override;
    void CaptionNative(Node& imageView) override;
    void OnRequest(const std::string& name, const Parameters& parameters) override;

private:
    ServiceRecorder& recorder_;
    std::optional<HouseAds> house_;
};

}  // namespace qv
