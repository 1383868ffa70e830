#pragma once

#include <SDL.h>

#include "hosts/common/services/LocalServices.h"
#include "hosts/common/services/ads/HouseAds.h"
#include "hosts/desktop/services/Journals.h"

namespace qv {

class DesktopAnalytics;
class DesktopNotifications;
class Rumble;

// The outside services on a desktop, installed while this lives. All are local: nothing about the player leaves the
// machine. There is no store to review the game in, so that service keeps its null form.
class DesktopServices {
public:
    explicit DesktopServices(const std::filesystem::path& dataFolder);
    ~DesktopServices();

    void HandleEvent(const SDL_Event& event);
    // Call on every turn of the main loop, also while the window is minimised.
    void Poll();

private:
    Journals journals_;
    HouseAds ads_;
    LocalServices installed_;
    DesktopAnalytics& analytics_;
    DesktopNotifications& notifications_;
    Rumble& rumble_;
};

}  // namespace qv
