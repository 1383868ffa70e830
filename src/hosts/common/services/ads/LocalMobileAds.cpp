/*
 * Offers app-open and native advertisements from the host's source. Loading fails until Start has
 * been called and whenever the source has no fill; otherwise it hands the game an object that
 * stands for one advertisement. The game sets callbacks on that object, and payments pass through
 * a conversion from dollars to micros on their way to them. The objects refer to the source, which
 * must outlive them.
 */
#include "hosts/common/services/ads/LocalMobileAds.h"

#include <cmath>

#include "platform/scene/Scenes.h"
#include "platform/widgets/Sprite.h"

namespace qv {
namespace {

Callback<Impression> InMicros(Callback<AdValue> paid) {
    // Micros are millionths, rounded to the nearest whole one: 0.0123456 dollars become 12,346.
    return {Forever(), [paid](const Impression& impression) { paid({std::llround(impression.Revenue * 1e6), "USD"}); }};
}

class LocalAppOpenAd : public AppOpenAd {
public:
    explicit LocalAppOpenAd(AdSource& source) : source_(source) {}

    // Once Show has been called this stays false, even if the opening failed, so another try needs
    // a new load.
    bool CanShow() const override { return !shown_ && source_.HasFill(); }
    std::string ResponseInfo() const override { return "local"; }

    // The listener holds copies, since the game lets go of the advertisement as soon as it is over.
    void Show() override {
        shown_ = true;
        source_.OnRequest("show", {{"format", FormatName(AdKind::AppOpen)}, {"placement", ""}});
        // The callbacks are copied at this moment, so the game must set them before it calls Show.
        AdListener listener{.hidden = closed, .paid = InMicros(paid)};
        // Opening and impression are one event here, reported in this order and before the
        // payment.
        listener.displayed = {Forever(), [opened = opened, recorded = impressionRecorded] {
                                  opened();
                                  recorded();
                              }};
        listener.displayFailed = {Forever(), [failed = failed] { failed("it could not be opened"); }};
        source_.Present({AdKind::AppOpen}, listener);
    }

private:
    AdSource& source_;
    bool shown_ = false;
};

class LocalNativeAd : public NativeAd {
public:
    // Takes its images at once, which asks the source for its next advertisement; so an object
    // should be made only for a load that succeeded.
    explicit LocalNativeAd(AdSource& source) : source_(source), images_(source.NextNativeImages()) {}

    std::vector<Sprite> Images() const override { return images_; }

    void RegisterImageView(Node& view) override {
        source_.CaptionNative(view);
        // Payment falls due when the view is registered and not on loading; each further
        // registration pays again.
        source_.Pay({AdKind::Native}, InMicros(paid));
    }

private:
    AdSource& source_;
    std::vector<Sprite> images_;
};

// Passes the pauses that its node is told of to a listener, as moves to the background and back.
class AppStateWatcher : public Component {
public:
    explicit AppStateWatcher(Callback<MobileAds::AppState> listener) : listener_(std::move(listener)) {}

    void OnPause(bool paused) override {
        listener_(paused ? MobileAds::AppState::Background : MobileAds::AppState::Foreground);
    }

private:
    Callback<MobileAds::AppState> listener_;
};

}  // namespace

void LocalMobileAds::Start(Callback<> initialised) {
    source_.OnRequest("startMobileAds", {});
    started_ = true;
    AnswerLater(std::move(initialised));
}

void LocalMobileAds::ListenToAppState(Callback<AppState> listener) {
    // Each call adds a watcher of its own, so earlier listeners go on being told. The watcher
    // lives as long as its node in the first scene.
    Scenes::First().AddChild("AppStateWatcher").Add<AppStateWatcher>(std::move(listener));
}

void LocalMobileAds::LoadAppOpen(const std::string&, Callback<std::shared_ptr<AppOpenAd>> done) {
    // Failure has no callback of its own: the game gets a null pointer instead.
    AnswerLater(std::move(done), TryLoad(AdKind::AppOpen) ? std::make_shared<LocalAppOpenAd>(source_) : nullptr);
}

void LocalMobileAds::LoadNative(const std::string&, Callback<std::shared_ptr<NativeAd>> loaded, Callback<> failed) {
    // Exactly one of the two callbacks is answered, and later than this call.
    if (TryLoad(AdKind::Native)) {
        AnswerLater(std::move(loaded), std::make_shared<LocalNativeAd>(source_));
    } else {
        AnswerLater(std::move(failed));
    }
}

bool LocalMobileAds::TryLoad(AdKind kind) {
    // Noted before the check, so that the source also hears of requests that fail.
    source_.OnRequest("load", {{"format", FormatName(kind)}});
    return started_ && source_.HasFill();
}

}  // namespace qv
