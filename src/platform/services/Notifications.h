#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/services/Service.h"

namespace qv {

// How the system presents a group of notifications.
struct NotificationChannel {
    enum class Importance { Low, Normal, High };

    std::string id;
    std::string name;
    std::string description;
    Importance importance = Importance::Normal;
    bool showsBadge = false;
    bool lights = false;
    bool vibrates = false;
    bool bypassesDoNotDisturb = false;
    bool publicOnLockScreen = false;
};

struct Notification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    DateTime fireTime;
    std::optional<std::chrono::seconds> repeat;
    int number = 0;  // The count shown with it.
};

// Reminders that the system shows at a local time.
class Notifications : public Service<Notifications> {
public:
    virtual void RegisterChannel(const NotificationChannel&) {}
    virtual void Schedule(const Notification&, const std::string& /*channelId*/) {}
    virtual void CancelAllScheduled() {}
    virtual void CancelDisplayed(int /*id*/) {}
    // The id of the notification that opened the app, if one did.
    virtual std::optional<int> LaunchNotificationId() const { return std::nullopt; }
};

}  // namespace qv
