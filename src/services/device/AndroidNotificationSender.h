#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/scene/Component.h"

namespace qv {

struct NotificationInfo {
    std::string title;
    std::string text;
    int day = 0;  // Days from today.
    int hour = 0;
    int minute = 0;
    int second = 0;
    std::string smallIcon;
    std::string largeIcon;
    std::optional<std::chrono::seconds> repeat;
};

// The three daily reminders. They are scheduled whenever the game loses focus and cancelled when it is back, so they
// never appear over the game.
class AndroidNotificationSender : public Component {
public:
    static void Init();
    static void RegisterContent();
    static void RegisterNotification(const std::string& title, const std::string& text, int day, int hour, int minute,
                                     int second, std::optional<std::chrono::seconds> repeat,
                                     const std::string& smallIconId, const std::string& largeIconId);
    static void ReSendNotification();
    static void ResetNotificationChannel();
    static void SendNotification(const NotificationInfo& info);
    // Whether today's full hour is still to come.
    static bool dateTime(int hour);
    // The game is on show again: withdraws the reminders.
    static void Show();

private:
    static inline bool _isInitialized = false;
    static inline std::vector<NotificationInfo> _notificationInfos;
    static inline int _notificationId = 1;  // The count shown with the next one.
};

// Follows the game's focus for the reminders.
class NotificationSender : public AndroidNotificationSender {
public:
    static DateTime GetNotificationTime(const NotificationInfo& info);

    void OnFocus(bool focused) override;
};

}  // namespace qv
