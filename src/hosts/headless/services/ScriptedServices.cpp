#include "hosts/headless/services/ScriptedServices.h"

#include "hosts/common/services/LocalAnalytics.h"
#include "hosts/common/services/LocalBridge.h"
#include "hosts/headless/HeadlessOptions.h"
#include "platform/services/Haptics.h"
#include "platform/services/Notifications.h"
#include "templates/ads/ConsentForm.h"

namespace qv {
namespace {

class ScriptedDevice : public Device {
public:
    ScriptedDevice(SystemLanguage language, const HeadsetType& headset) : language_(language), headset_(headset) {}

    SystemLanguage Language() const override { return language_; }
    std::string Model() const override { return "Playtest"; }
    std::string SystemVersion() const override { return "1"; }
    // Reads the shared field at each call, so a headset that a script plugs in later is noticed.
    HeadsetType DetectHeadset() override { return headset_; }

private:
    SystemLanguage language_;
    const HeadsetType& headset_;
};

class CountedHaptics : public Haptics {
public:
    explicit CountedHaptics(int& pulses) : pulses_(pulses) {}

    void SoftImpact() override { ++pulses_; }

private:
    int& pulses_;
};

class RecordedNotifications : public Notifications {
public:
    RecordedNotifications(ServiceRecorder& recorder, std::optional<int> launchId)
        : recorder_(recorder), launchId_(launchId) {}

    void RegisterChannel(const NotificationChannel& channel) override {
        Write("channel", {{"id", channel.id}, {"name", channel.name}, {"description", channel.description}});
    }

    void Schedule(const Notification& notification, const std::string& channelId) override {
        // Zero stands for a notification that does not repeat.
        const std::int64_t repeatSeconds = notification.repeat ? notification.repeat->count() : 0;
        Write("schedule", {{"channel", channelId},
                           {"title", notification.title},
                           {"text", notification.text},
                           {"smallIcon", notification.smallIcon},
                           {"largeIcon", notification.largeIcon},
                           {"fireTime", notification.fireTime},
                           {"repeatSeconds", repeatSeconds},
                           {"number", notification.number}});
    }

    void CancelAllScheduled() override { Write("cancelAll", {}); }
    void CancelDisplayed(int id) override { Write("cancelDisplayed", {{"id", id}}); }
    std::optional<int> LaunchNotificationId() const override { return launchId_; }

private:
    // Puts each call under the one service name, which tells these records from those of the
    // advertisements in the shared list.
    void Write(const std::string& name, Parameters parameters) {
        recorder_.Write({"notifications", name, std::move(parameters)});
    }

    ServiceRecorder& recorder_;
    std::optional<int> launchId_;
};

// Answers within the call itself, so no form appears and no frame has to pass before consent is
// given.
void AgreeAtOnce(Callback<bool> answered) { answered(true); }

}  // namespace

// The members are built in the order of their declaration. The advertisements only keep the
// reference to the recorder, whose list does not exist yet at that point; the list is ready before
// installed_ is built, and installed_ comes last because it is given the advertisements.
ScriptedServices::ScriptedServices(const HeadlessOptions& options)
    : ads(*this, options.houseAds), installed_(*this, ads, options.consentForm ? ShowConsentForm : AgreeAtOnce) {
    // The base is private, so the conversion has to happen here, where it is accessible, and not
    // inside the Install templates.
    ServiceRecorder& recorder = *this;
    // An unknown mode name in the options throws std::bad_optional_access.
    ads.mode = ScriptedAds::ModeNamed(options.ads).value();
    EventAnalytics::Install<LocalAnalytics>(recorder);
    Notifications::Install<RecordedNotifications>(recorder, options.launchNotification);
    Device::Install<ScriptedDevice>(LanguageOfLocale(options.language), headset);
    Haptics::Install<CountedHaptics>(hapticPulses);
    NativeBridge::Install<LocalBridge>("Scripted processor");
}

}  // namespace qv
