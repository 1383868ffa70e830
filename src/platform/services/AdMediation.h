#pragma once

#include <string>

#include "platform/core/Callback.h"
#include "platform/core/Color.h"
#include "platform/services/Service.h"

namespace qv {

enum class AdKind { Rewarded, Interstitial, AppOpen, Banner, MediumRectangle, Native };

struct AdUnit {
    AdKind kind = AdKind::Rewarded;
    std::string id;
};

// One paid showing of an advertisement.
struct Impression {
    double Revenue = 0;  // US dollars
    std::string AdFormat;
    std::string NetworkName;
    std::string AdUnitIdentifier;
    std::string RevenuePrecision;
};

// What can happen to the advertisements of one kind.
struct AdListener {
    Callback<> loaded;
    Callback<> loadFailed;
    Callback<> displayed;
    Callback<> displayFailed;
    Callback<> rewarded;
    Callback<> hidden;
    Callback<Impression> paid;
};

// The service that picks advertisements from several networks. A full-screen advertisement takes the game out of the
// foreground while it is up, so the game sees a pause and a resume.
class AdMediation : public Service<AdMediation> {
public:
    virtual void Start(const std::string& /*key*/, Callback<> /*initialised*/) {}
    virtual void SetVerboseLogging(bool) {}
    virtual void Listen(AdKind, AdListener) {}
    virtual void SetExtraParameter(const AdUnit&, const std::string& /*key*/, const std::string& /*value*/) {}
    virtual void Load(const AdUnit&) {}
    virtual void ShowDebugger() {}

    // Full-screen advertisements. Every `Show` ends in `hidden` or in `displayFailed`.
    virtual bool IsReady(const AdUnit&) const { return false; }
    virtual void Show(const AdUnit&, const std::string& /*placement*/) {}

    // The banner and the medium rectangle, which are views at the bottom centre of the screen.
    virtual void CreateView(const AdUnit&) {}
    virtual void DestroyView(const AdUnit&) {}
    virtual void SetViewPlacement(const AdUnit&, const std::string& /*placement*/) {}
    virtual void SetViewBackground(const AdUnit&, Color) {}
    virtual void SetViewShown(const AdUnit&, bool) {}
    virtual void SetAutoRefresh(const AdUnit&, bool) {}
};

}  // namespace qv
