/*
 * Exercises the desktop's services without a game: journals written as lines of JSON, launch and
 * crash events built upon them, notifications shown when due or handed to notify-send, and
 * headsets told by name. Journal files are mostly read back through EventsIn, and SetClock decides
 * what time it is.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "hosts/desktop/services/DesktopAnalytics.h"
#include "hosts/desktop/services/DesktopDevice.h"
#include "hosts/desktop/services/DesktopNotifications.h"
#include "hosts/desktop/services/Journals.h"
#include "platform/core/Content.h"
#include "support/Reply.h"
#include "support/TemporaryFolder.h"

namespace qv {
namespace {

using testing::ElementsAre;

std::vector<std::string> EventsIn(const std::string& file) {
    std::vector<std::string> names;
    std::ifstream stream(file);
    for (std::string line; std::getline(stream, line);) names.push_back(Reply::Parse(line)["name"].Text());
    return names;
}

void SetClock(const std::string& iso) { Clock::Set(DateTime::FromIso(iso).value()); }

TEST(Journals, ARecordIsOneLineWithItsSuperProperties) {
    const TemporaryFolder folder;
    SetClock("2027-03-01T09:00:00");
    Journals(folder / "journals").Write({"analytics", "Login", {{"b", "two\nlines"}, {"a", 1}}, {{"IsNew", true}}});
    // The raw string holds a backslash and an n, so the line break within the value is escaped and
    // the record stays one line. b comes before a: parameters keep the order they were given in.
    EXPECT_EQ(
        ReadFile(folder / "journals/analytics.jsonl"),
        R"({"time":"2027-03-01T09:00:00","name":"Login","params":{"b":"two\nlines","a":1},"super":{"IsNew":true}})"
        "\n");
}

TEST(Journals, OnlyTheLatestRecordsAreKept) {
    const TemporaryFolder folder;
    // At a limit of 120 two of these records fill a file. a and b give way to c and d, which
    // become the previous file when e begins a new one.
    Journals journals(folder / "journals", 120);
    for (const char* name : {"a", "b", "c", "d", "e"}) journals.Write({"social", name});
    EXPECT_THAT(EventsIn(folder / "journals/social.previous.jsonl"), ElementsAre("c", "d"));
    EXPECT_THAT(EventsIn(folder / "journals/social.jsonl"), ElementsAre("e"));

    // A file stands where the journals' folder should be, so the record is lost without an
    // exception.
    EXPECT_NO_THROW(Journals(folder.Write("file", "in the way")).Write({"social", "lost"}));
}

TEST(DesktopAnalytics, TellsAnInstallAndACrashFromAnOrdinaryLaunch) {
    const TemporaryFolder folder;
    Journals journals(folder / "journals");
    const auto launch = [&](bool quits) {
        DesktopAnalytics analytics(journals, folder / "journals");
        analytics.Start({});
        analytics.EnableAutomaticEvents();
        // Without End the next launch takes the last one for a crash and reports it after its
        // app_start.
        if (quits) analytics.End();
        return analytics.DistinctId();
    };
    const std::string id = launch(true);
    launch(false);
    // The id outlives each launch, so the third gets the first one's even after a crash.
    EXPECT_EQ(launch(true), id);
    EXPECT_THAT(EventsIn(folder / "journals/analytics.jsonl"),
                ElementsAre("app_install", "app_start", "app_end", "app_start", "app_crash", "app_start", "app_end"));
}

TEST(DesktopNotifications, EachIsShownOnceWhenItFallsDueUntilCancelled) {
    std::string shown;
    DesktopNotifications notifications([&shown](const Notification& notification) { shown += notification.text; });
    const auto shownAt = [&](const std::string& time) {
        SetClock(time);
        // The second call must add nothing, or the text would come out doubled.
        notifications.ShowDue();
        notifications.ShowDue();
        return std::exchange(shown, {});
    };
    const DateTime ten = *DateTime::FromIso("2027-03-01T10:00:00");
    notifications.Schedule({.text = "daily", .fireTime = ten, .repeat = std::chrono::days(1)}, "");
    notifications.Schedule({.text = "+once", .fireTime = ten}, "");

    EXPECT_EQ(shownAt("2027-03-01T09:59:59"), "");
    EXPECT_EQ(shownAt("2027-03-01T10:00:00"), "daily+once");
    // The repeats missed from 2 to 4 March come as one, and the one due at ten that day still
    // follows.
    EXPECT_EQ(shownAt("2027-03-05T09:00:00"), "daily");
    EXPECT_EQ(shownAt("2027-03-05T10:00:01"), "daily");
    notifications.CancelAllScheduled();
    EXPECT_EQ(shownAt("2027-03-09T10:00:00"), "");
}

TEST(DesktopNotifications, GoToTheDesktopsNotifierWhereThereIsOne) {
    const TemporaryFolder folder;
    const std::string heard = folder / "heard";
    // The script writes to another name and then renames, so the wait below cannot find a
    // half-written file.
    const std::string notifier =
        folder.Write("notifier/notify-send",
                     "#!/bin/sh\nprintf '%s\\n' \"$@\" > " + heard + ".part\nmv " + heard + ".part " + heard + "\n");
    std::filesystem::permissions(notifier, std::filesystem::perms::owner_all);
    std::filesystem::create_directory(folder / "empty");
    const Notification reminder{.title = "Daily surprise", .text = "Let's -- hop!", .largeIcon = "icon_1"};

    setenv("PATH", (folder / "empty").c_str(), 1);
    NotifyDesktop(reminder);

    // The script's folder comes first, so it is found before an installed notify-send; the rest is
    // there for mv.
    setenv("PATH", (folder / "notifier:/usr/bin:/bin").c_str(), 1);
    NotifyDesktop(reminder);
    for (int wait = 0; wait < 1000 && !std::filesystem::exists(heard); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The -- on its own ends the options, so title and text cannot be taken for one.
    EXPECT_EQ(ReadFile(heard), "--app-name=Quorvina\n--icon=" + Content::Path("Art/notifications/icon_1.png") +
                                   "\n--\nDaily surprise\nLet's -- hop!\n");
}

TEST(DesktopDevice, JudgesTheOutputByItsName) {
    EXPECT_EQ(HeadsetOfOutput("Built-in Audio Analog Stereo"), HeadsetType::None);
    EXPECT_EQ(HeadsetOfOutput("USB Headphones"), HeadsetType::Wired);
    EXPECT_EQ(HeadsetOfOutput("Bluetooth Headset"), HeadsetType::Bluetooth);
}

}  // namespace
}  // namespace qv
