/*
 * Installs the desktop's services and keeps references to those that the main loop must drive. The
 * journals and advertisements are declared before the services that use them, so they are built
 * first and destroyed last.
 */
#include "hosts/desktop/services/DesktopServices.h"

#include "hosts/common/services/LocalBridge.h"
#include "hosts/desktop/services/DesktopAnalytics.h"
#include "hosts/desktop/services/DesktopDevice.h"
#include "hosts/desktop/services/DesktopNotifications.h"
#include "hosts/desktop/services/Rumble.h"
#include "templates/ads/ConsentForm.h"

namespace qv {
namespace {

// The analytics keeps its installation and running files here too, beside the journals.
constexpr const char* kJournalFolder = "journals";

}  // namespace

DesktopServices::DesktopServices(const std::filesystem::path& dataFolder)
    : journals_(dataFolder / kJournalFolder),
      installed_(journals_, ads_, ShowConsentForm),
      analytics_(EventAnalytics::Install<DesktopAnalytics>(journals_, dataFolder / kJournalFolder)),
      notifications_(Notifications::Install<DesktopNotifications>(NotifyDesktop)),
      rumble_(Haptics::Install<Rumble>()) {
    Device::Install<DesktopDevice>();
    NativeBridge::Install<LocalBridge>(SystemProcessorName());
}

// Runs before any member is destroyed, so the closing event can still be recorded and the running
// marker removed.
DesktopServices::~DesktopServices() { analytics_.End(); }

void DesktopServices::HandleEvent(const SDL_Event& event) {
    // Pads that were there from the start are announced too.
    if (event.type == SDL_JOYDEVICEADDED || event.type == SDL_JOYDEVICEREMOVED) rumble_.FindPad();
}

void DesktopServices::Poll() { notifications_.ShowDue(); }

}  // namespace qv
