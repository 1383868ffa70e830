/*
 * Keeps notifications in memory and hands those that are due to a callback, for which
 * NotifyDesktop can run notify-send. There is no timer here, so nothing appears unless ShowDue is
 * called regularly.
 */
#include "hosts/desktop/services/DesktopNotifications.h"

#include <fcntl.h>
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
        // With a period of 86400 seconds and a time 200000 seconds past, floor(2.31) + 1 = 3
        // periods, which lands 59200 seconds ahead. The 1 added puts even an exact multiple after
        // now.
        const double periods = std::floor((now - notification.fireTime).seconds / period) + 1;
        notification.fireTime = notification.fireTime.AddSeconds(periods * period);
    }
    // Repeating ones have just moved past now, so this removes those shown for the only time.
    std::erase_if(scheduled_, [now](const Notification& notification) { return notification.fireTime <= now; });
}

void NotifyDesktop(const Notification& notification) {
    // The "--" keeps a title that begins with a dash from being read as an option.
    std::vector<std::string> words{
        "notify-send",
        "--app-name=" + Application::Name(),
        "--icon=" + Content::Path("Art/notifications/" + notification.largeIcon + ".png"),
        "--",
        notification.title,
        notification.text,
    };
    std::vector<char*> arguments;
    // These pointers reach into the words, which must not change until the spawn.
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    // Without a notification server the notifier complains, which is no concern of the game's log.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    // Standard error copies standard output, so the redirection above must come first.
    posix_spawn_file_actions_adddup2(&quiet, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int failed = posix_spawnp(&child, arguments.front(), &quiet, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    // Waiting on a thread of its own reaps the child, which would otherwise stay a zombie, without
    // holding up the game.
    if (failed == 0) std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

}  // namespace qv
