#include "hosts/desktop/services/DesktopNotifications.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <thread>

#include "platform/core/Application.h"
#include "platform/core/Content.h"

namespace qv {

void DesktopNotifications::Schedule(const Notification& notification, const std::string&) {
    scheduled_.push_back(notification);
}

void DesktopNotifications::ShowDue() {
    if (scheduled_.empty()) return;
    const DateTime now = Clock::Now();
    for (Notification& notification : scheduled_) {
        if (notification.fireTime > now) continue;
        notifier_(notification);
        if (!notification.repeat) continue;
        // After a long sleep it is shown once, not once for each day missed.
        const auto period = static_cast<double>(notification.repeat->count());
        const double periods = std::floor((now - notification.fireTime).seconds / period) + 1;
        notification.fireTime = notification.fireTime.AddSeconds(periods * period);
    }
    std::erase_if(scheduled_, [now](const Notification& notification) { return notification.fireTime <= now; });
}

void NotifyDesktop(const Notification& notification) {
    std::vector<std::string> words{
        "notify-send",
        "--app-name=" + Application::Name(),
        "--icon=" + Content::Path("Art/notifications/" + notification.largeIcon + ".png"),
        "--",
        notification.title,
        notification.text,
    };
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    pid_t child = 0;
    if (posix_spawnp(&child, arguments.front(), nullptr, nullptr, arguments.data(), environ) != 0) return;
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

}  // namespace qv
