#pragma once

#include <functional>
#include <vector>

#include "platform/services/Notifications.h"

namespace qv {

// Keeps the schedule for as long as the game runs, and shows each notification as it falls due.
class DesktopNotifications : public Notifications {
public:
    using Notifier = std::function<void(const Notification&)>;

    explicit DesktopNotifications(Notifier notifier) : notifier_(std::move(notifier)) {}

    void Schedule(const Notification& notification, const std::string& channelId) override;
    void CancelAllScheduled() override { scheduled_.clear(); }

    void ShowDue();

private:
    Notifier notifier_;
    std::vector<Notification> scheduled_;
};

// Hands the notification to the desktop's notifier without waiting for it; does nothing where there is none.
void NotifyDesktop(const Notification& notification);

}  // namespace qv
