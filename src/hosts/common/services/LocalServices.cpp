/*
 * Ties the installed services to the life of one object. The recorder and the advertisement source
 * are passed on to services that hold them by reference, so both must outlive this object.
 */
#include "hosts/common/services/LocalServices.h"

#include "hosts/common/services/LocalRevenueServices.h"
#include "hosts/common/services/ads/LocalMediation.h"
#include "hosts/common/services/ads/LocalMobileAds.h"
#include "platform/services/Attribution.h"
#include "platform/services/Device.h"
#include "platform/services/EventAnalytics.h"
#include "platform/services/Haptics.h"
#include "platform/services/NativeBridge.h"
#include "platform/services/Notifications.h"
#include "platform/services/SecondAnalytics.h"
#include "platform/services/SocialEvents.h"

namespace qv {
namespace {

// The fold calls Uninstall on each interface in turn, from left to right.
template <class... Interfaces>
void UninstallAll() {
    (Interfaces::Uninstall(), ...);
}

}  // namespace

LocalServices::LocalServices(ServiceRecorder& recorder, AdSource& ads, LocalConsent::Form consentForm) {
    InstallLocalRevenueServices(recorder);
    AdMediation::Install<LocalMediation>(ads);
    MobileAds::Install<LocalMobileAds>(ads);
    ConsentService::Install<LocalConsent>(std::move(consentForm));
}

LocalServices::~LocalServices() {
    // The list must cover at least what the constructor installs: a service missing here would
    // stay installed with a reference to a recorder or source that may be gone.
    UninstallAll<AdMediation, MobileAds, ConsentService, EventAnalytics, SecondAnalytics, Attribution, SocialEvents,
                 Notifications, Device, Haptics, NativeBridge>();
}

}  // namespace qv
