/*
 * Covers the services that face the device: reminders scheduled when the game loses focus, changes
 * of audio output, the processor's name and the mouse controls of the frame-rate overlay. Script
 * commands such as "focus off" or "headset wired" stand in for the device. Results are read from
 * recorded events or directly from the overlay's label and window.
 */
#include "platform/core/Input.h"
#include "platform/scene/Scenes.h"
#include "platform/widgets/Label.h"
#include "services/ServicesFixture.h"
#include "services/device/AndroidNotificationSender.h"
#include "services/device/FPSLabel.h"
#include "services/device/TzNative.h"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Reminders : public ServicesFixture {
protected:
    // Sets the clock on a fixed day, leaves the game and returns the number and time of each
    // reminder in the order scheduled. Focus is given back at the end, so that the next call can
    // leave again.
    Lines ScheduledOnLeavingAt(const std::string& time, double secondsLater = 0) {
        Clock::Set(DateTime::FromIso("2027-03-31T" + time)->AddSeconds(secondsLater));
        game->Do("focus off");
        Lines scheduled;
        for (const auto& event : game->Events("schedule"))
            scheduled.push_back(event["number"].Json() + " " + event["fireTime"].Text());
        game->Do("focus on");
        return scheduled;
    }
};

TEST_F(Reminders, EachIsScheduledForItsNextTime) {
    Start(GameSetup::PastGuide().With("AdDisableData_", 1));
    AndroidNotificationSender::Init();
    // At 13:00 the reminder for 10:00 has passed and moves to the next day, while 14:00 and 19:00
    // are still ahead.
    EXPECT_THAT(ScheduledOnLeavingAt("13:00:00"),
                ElementsAre("1 2027-04-01T10:00:00", "2 2027-03-31T14:00:00", "3 2027-03-31T19:00:00"));
    // Half a second past ten still counts as ten, and from 10:00:01 the next day is used, so the
    // comparison works in whole seconds.
    EXPECT_EQ(ScheduledOnLeavingAt("10:00:00", 0.5).at(0), "1 2027-03-31T10:00:00");
    EXPECT_EQ(ScheduledOnLeavingAt("10:00:01", 0.1).at(0), "1 2027-04-01T10:00:00");
}

TEST_F(Reminders, ComingBackCancelsThemAndTheOneThatOpenedTheGame) {
    Start({.options = {"--notification", "2"}});
    game->Do("focus off");
    // A repeat of 86400 seconds is one day.
    EXPECT_EQ(
        Take("notifications").at(2),
        "schedule channel='channel_id' title='Daily surprise' text='💥Let's feel the joy of rhythm $ beat together!💥' "
        "smallIcon='icon_3' largeIcon='icon_1' fireTime=2027-03-01T14:00:00 repeatSeconds=86400L number=2");
    game->Do("focus on");
    // The reminder that opened the game is already on display, so it is removed by its number
    // before the pending ones are cancelled.
    EXPECT_THAT(Take("notifications"), ElementsAre("cancelDisplayed id=2", "cancelAll"));
}

using Headset = ServicesFixture;

TEST_F(Headset, EachChangeOfOutputIsReportedOnce) {
    Start();
    game->Wait(3);
    // The output in use at the start is not a change and must not be reported.
    EXPECT_THAT(Take(), IsEmpty());
    for (const auto& [kind, name] : {std::pair{"wired", "usb"}, {"bluetooth", "bluetooth"}, {"none", "normal"}}) {
        game->Do(std::string("headset ") + kind);
        game->Wait(3);
        EXPECT_THAT(Take(), ElementsAre(std::string("AudioChange After_Audio='") + name + "'"));
    }
}

TEST(Bridge, TheProcessorIsEmptyUntilTheUtilityClassAnswers) {
    // Before a game runs nothing answers the bridge, and the result is empty text instead of an
    // error.
    EXPECT_EQ(TzNative::GetCPU(), "");
    HeadlessGame game;
    EXPECT_EQ(TzNative::GetCPU(), "Scripted processor");
}

TEST(FrameRateOverlay, FollowsTheMouse) {
    using Input::MouseButton;
    // At 100 frames a second a frame lasts 10 ms, the figure expected in the label further down.
    HeadlessGame game({.fps = 100, .settings = R"({"developer": {"ShowFPS": true}})"});
    game.Wait(2);
    const FPSLabel& overlay = *Ref<FPSLabel>(Scenes::World().GetInTree<FPSLabel>());
    const Label& label = *overlay.m_LabelStyle;
    const Vec2 home = overlay.m_WindowRect->AnchoredPosition();
    const auto run = [&game](const std::string& command) {
        game.Do(command);
        game.Wait(0.05);
    };
    const auto press = [&game](MouseButton button, int clicks) {
        Input::PushMouseButton(button, true, clicks);
        // A frame has to run between press and release, or the overlay would not see the button
        // held.
        game.Wait(0.05);
        Input::PushMouseButton(button, false);
    };
    EXPECT_EQ(label.text, " 60 fps   100    100");

    press(MouseButton::Primary, 2);
    EXPECT_EQ(label.text, " 60 fps   100    100") << "the pointer is elsewhere";
    // The double clicks count only with the pointer over the overlay. Between them, the two
    // buttons change the layout of the text and its colour.
    run("move 40 40");
    press(MouseButton::Primary, 2);
    press(MouseButton::Secondary, 2);
    EXPECT_EQ(label.text, " 10.0 ms (60 fps)  100  100 ");
    EXPECT_EQ(label.color, Color::Hex(0x0000ff));

    run("wheel -1");
    EXPECT_FLOAT_EQ(label.size, 2 * 19);
    // Thirty notches are enough to run into the upper limit of 240.
    for (int notch = 0; notch < 30; ++notch) run("wheel 1");
    EXPECT_FLOAT_EQ(label.size, 2 * 240);
    for (const char* command : {"down 40 40", "move 70 90", "move 100 140", "up"}) run(command);
    // The pointer moves 100 down in all, and the anchored position falls as the pointer's y grows.
    EXPECT_LT(overlay.m_WindowRect->AnchoredPosition().y, home.y - 90);
    press(MouseButton::Middle, 2);
    EXPECT_EQ(overlay.m_WindowRect->AnchoredPosition(), home);
    EXPECT_FLOAT_EQ(label.size, 2 * 19);

    // While the secondary button is held, each primary click switches the overlay, and a hidden
    // one must still react so that it can come back.
    Input::PushMouseButton(MouseButton::Secondary, true);
    game.Wait(0.05);
    for (const bool shown : {false, true}) {
        press(MouseButton::Primary, 1);
        EXPECT_EQ(overlay.m_WindowRect->IsActive(), shown);
    }
}

}  // namespace
}  // namespace qv
