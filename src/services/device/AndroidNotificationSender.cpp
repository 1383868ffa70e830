/*
 * Schedules the daily reminders when the game loses focus and withdraws them when it returns.
 * `Init` must run first: it creates the node whose component receives `OnFocus`. Losing focus
 * leads through `RegisterContent`, which fills a shared list, to `ReSendNotification`, which
 * schedules each entry. Regaining it leads to `Show`, which cancels what is scheduled and empties
 * the list for the next round.
 */
#include "services/device/AndroidNotificationSender.h"

#include "platform/core/Log.h"
#include "platform/scene/Scenes.h"
#include "platform/services/Notifications.h"

namespace qv {
namespace {

constexpr const char* kChannelId = "channel_id";

constexpr const char* pushContentOne = "Let your fingers dance with the music🌟🌟";
constexpr const char* pushContentTwo = "💥Let's feel the joy of rhythm $ beat together!💥";
constexpr const char* pushContentThree = "🔥Relax and have an audio-visual feast🔥";

struct Reminder {
    int hour;
    const char* text;
    const char* largeIcon;
};

constexpr Reminder kReminders[] = {
    {10, pushContentOne, "icon_0"},
    {14, pushContentTwo, "icon_1"},
    {19, pushContentThree, "icon_2"},
};

// Counts from today's midnight, so hour 19 becomes 68,400 seconds after it.
DateTime TodayAt(int hour, int minute = 0, int second = 0) {
    return Clock::Now().Midnight().AddSeconds(hour * 3600 + minute * 60 + second);
}

}  // namespace

void AndroidNotificationSender::Init() {
    // `std::exchange` sets the flag and returns its old value, so a second call stops here and no
    // second node is made.
    if (std::exchange(_isInitialized, true)) return;
    Instantiate(
        [](Node& root) {
            root.name = "NotificationBehaviour";
            // Must be the derived class, since that is where `OnFocus` is overridden.
            root.Add<NotificationSender>();
        },
        &Scenes::First());
}

void AndroidNotificationSender::RegisterContent() {
    for (const Reminder& reminder : kReminders) {
        // An hour that has passed starts tomorrow, so that it is not scheduled in the past. At
        // 15:00 the reminders for 10 and 14 get day 1 and the one for 19 gets day 0.
        const int day = dateTime(reminder.hour) ? 0 : 1;
        RegisterNotification("Daily surprise", reminder.text, day, reminder.hour, 0, 0, std::chrono::days(1), "icon_3",
                             reminder.largeIcon);
    }
    ReSendNotification();
}

void AndroidNotificationSender::RegisterNotification(const std::string& title, const std::string& text, int day,
                                                     int hour, int minute, int second,
                                                     std::optional<std::chrono::seconds> repeat,
                                                     const std::string& smallIconId, const std::string& largeIconId) {
    // Only appends. Nothing reaches the system until `ReSendNotification` runs.
    _notificationInfos.push_back({title, text, day, hour, minute, second, smallIconId, largeIconId, repeat});
}

// In whole seconds, so an hour's first second still counts as to come.
bool AndroidNotificationSender::dateTime(int hour) { return (Clock::Now() - TodayAt(hour)).seconds < 1; }

void AndroidNotificationSender::ReSendNotification() {
    // Before `Init` the list may fill, but nothing is scheduled from it.
    if (!_isInitialized || _notificationInfos.empty()) return;
    // Comes before the loop because the channel has to be registered before notifications are
    // scheduled on it, and because it restarts the numbering: the three reminders get 1, 2 and 3.
    ResetNotificationChannel();
    for (const NotificationInfo& info : _notificationInfos) SendNotification(info);
}

void AndroidNotificationSender::ResetNotificationChannel() {
    _notificationId = 1;
    Notifications::Get().RegisterChannel({
        .id = kChannelId,
        .name = "Default Channel",
        .description = "Generic notifications",
        .importance = NotificationChannel::Importance::High,
        .showsBadge = true,
        .lights = true,
        .publicOnLockScreen = true,
    });
}

void AndroidNotificationSender::SendNotification(const NotificationInfo& info) {
    const Notification notification{
        .title = info.title,
        .text = info.text,
        .smallIcon = info.smallIcon,
        .largeIcon = info.largeIcon,
        .fireTime = NotificationSender::GetNotificationTime(info),
        .repeat = info.repeat,
        .number = _notificationId++,
    };
    Notifications::Get().Schedule(notification, kChannelId);
}

void AndroidNotificationSender::Show() {
    Notifications& notifications = Notifications::Get();
    // If a notification opened the game, it is taken off the display too; cancelling the scheduled
    // ones below is a separate step.
    if (const auto id = notifications.LaunchNotificationId()) notifications.CancelDisplayed(*id);
    // `RegisterContent` appends, so without this the second loss of focus would schedule six
    // reminders instead of three.
    _notificationInfos.clear();
    notifications.CancelAllScheduled();
}

DateTime NotificationSender::GetNotificationTime(const NotificationInfo& info) {
    // The days are added to today's time of day, so day 1 at hour 10 means tomorrow at 10:00.
    const DateTime time = TodayAt(info.hour, info.minute, info.second).AddDays(info.day);
    Log::Debug("RegisterNotification:{}", time.ToIso());
    return time;
}

void NotificationSender::OnFocus(bool focused) {
    if (focused) {
        Show();
    } else {
        RegisterContent();
    }
}

}  // namespace qv
