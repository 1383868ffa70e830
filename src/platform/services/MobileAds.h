#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Callback.h"
#include "platform/services/Service.h"

namespace qv {

class Node;
struct Sprite;

// What one showing earned, in millionths of the currency.
struct AdValue {
    std::int64_t micros = 0;
    std::string currency;
};

// A loaded advertisement for the moment when the app comes to the front. It can be shown once.
class AppOpenAd {
public:
    virtual ~AppOpenAd() = default;

    virtual bool CanShow() const = 0;
    // Ends in `closed` or in `failed`.
    virtual void Show() = 0;
    virtual std::string ResponseInfo() const = 0;

    Callback<> opened;
    Callback<> impressionRecorded;
    Callback<> clicked;
    Callback<> closed;
    Callback<std::string> failed;
    Callback<AdValue> paid;
};

// A loaded advertisement that the game draws in its own layout.
class NativeAd {
public:
    virtual ~NativeAd() = default;

    virtual std::vector<Sprite> Images() const = 0;
    // Names the node that shows the image: the advertisement counts as seen, and takes its taps, there.
    virtual void RegisterImageView(Node& view) = 0;

    Callback<AdValue> paid;
};

// The advertising service for app-open and native advertisements. It may be started only after the consent step.
class MobileAds : public Service<MobileAds> {
public:
    enum class AppState { Background, Foreground };

    virtual void Start(Callback<> /*initialised*/) {}
    virtual void ListenToAppState(Callback<AppState>) {}

    // A load that failed answers with nothing.
    virtual void LoadAppOpen(const std::string& unitId, Callback<std::shared_ptr<AppOpenAd>> done);
    virtual void LoadNative(const std::string& unitId, Callback<std::shared_ptr<NativeAd>> loaded, Callback<> failed);
};

}  // namespace qv
