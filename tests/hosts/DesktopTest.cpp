/*
 * Starts the real program on a virtual X display, sends it mouse and window events through
 * xdotool, and reads what it did from its preference file, journals and output. The running game
 * answers no questions, so conditions are polled through Eventually. Where a place to click is
 * needed, a playtest twin of the same window size supplies it. The fixture owns the folder, the
 * display server and the game, and ends them in the reverse of that order.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <sstream>
#include <thread>

#include "platform/storage/PrefFile.h"
#include "support/Playtest.h"

namespace qv {
namespace {

using testing::HasSubstr;

int CountOf(std::string_view text, std::string_view part) {
    int count = 0;
    for (auto at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// The player's own program, in a real window on a virtual display.
class DesktopTest : public testing::Test {
protected:
    // The game goes first, while its display still exists; then the server is told to stop and
    // waited for.
    ~DesktopTest() override {
        game.reset();
        server.Signal(SIGTERM);
        server.Finish();
    }

    // The stored login time is the sign that the game has started. The ASSERT leaves only this
    // method, so callers wrap the call in ASSERT_NO_FATAL_FAILURE. Quit is called just on failure,
    // to show the output.
    void Launch(const std::string& soundDriver) {
        game.emplace(std::vector<std::string>{"env", "-u", "WAYLAND_DISPLAY", display, "SDL_AUDIODRIVER=" + soundDriver,
                                              Process::Program("quorvina"), "--data", folder.path()},
                     Process::Errors::WithOutput);
        ASSERT_TRUE(Eventually([&] { return Stored("KEY_LOGIN_TIME").has_value(); })) << Quit().output;
    }

    Process::Result Quit() {
        game->Signal(SIGTERM);
        return game->Finish();
    }

    void ExpectCleanQuit() {
        const Process::Result result = Quit();
        EXPECT_EQ(result.status, 0) << result.output;
    }

    // Runs xdotool's commands on the game's window.
    std::string OnWindow(std::vector<std::string> commands) {
        // The search leaves the window it finds as %1 for the commands chained after it.
        commands.insert(commands.begin(), {"env", display, "xdotool", "search", "--name", "^Quorvina$"});
        const auto result = Process::Run(commands);
        EXPECT_EQ(result.status, 0) << result.output;
        return result.output;
    }

    // `control` is as playtest shows it in a window of the same size.
    void Click(const Reply& control) {
        OnWindow({"mousemove", "--window", "%1", control["x"].Json(), control["y"].Json(), "windowfocus"});
        Process::Run({"env", display, "xdotool", "click", "1"});
    }

    // The events of that name in the analytics journal, so far.
    std::vector<Reply> Reported(const std::string& name) const {
        std::vector<Reply> events;
        std::istringstream journal(folder.Read("journals/analytics.jsonl"));
        // A last line without its newline may still be in the middle of being written; getline
        // then sets eof and the line is left out.
        for (std::string line; std::getline(journal, line) && !journal.eof();) {
            if (Reply event = Reply::Parse(line); event["name"] == name) events.push_back(std::move(event));
        }
        return events;
    }

    std::optional<PrefValue> Stored(const std::string& key) const {
        if (!std::filesystem::exists(folder / "prefs.db")) return std::nullopt;
        const PrefValues values = PrefFile(folder / "prefs.db").Read();
        return values.contains(key) ? std::optional(values.at(key)) : std::nullopt;
    }

    // Checks up to 600 times, 100 ms apart, so it gives up after about a minute.
    static bool Eventually(const std::function<bool()>& holds) {
        for (int tries = 0; tries < 600; ++tries) {
            if (holds()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return false;
    }

    TemporaryFolder folder;
    // With -displayfd 1 the server picks a free display number and prints it, which the next
    // member reads, so the order of these members matters. -noreset keeps the server from
    // resetting when its last client, such as xdotool, leaves.
    Process server{{"Xvfb", "-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-noreset"}};
    std::string display = "DISPLAY=:" + server.ReadLine().value();
    std::optional<Process> game;
};

TEST_F(DesktopTest, AClickInAResizedWindowAnswersTheConsentForm) {
    Playtest twin({.options = {"--consent-form", "--size", "1000x640"}});
    twin.WaitUntil([&] { return twin.IsShown("agreeButton"); }, "the consent form");
    twin.Wait(1);
    const Reply button = twin.Shown("agreeButton").at(0);

    ASSERT_NO_FATAL_FAILURE(Launch("dummy"));
    EXPECT_THAT(OnWindow({"getwindowgeometry"}), HasSubstr("540x960"));
    OnWindow({"windowmove", "0", "0", "windowsize", "--sync", "1000", "640"});
    EXPECT_FALSE(Stored("IABTCF_TCString"));
    // The form may not be up at the first click, so the click is repeated until the answer is
    // stored.
    EXPECT_TRUE(Eventually([&] {
        Click(button);
        return Stored("IABTCF_TCString").has_value();
    }));

    ExpectCleanQuit();
    EXPECT_EQ(Stored("IsFirstLeave_"), PrefValue(1)) << "The game was not told of the quit";
    EXPECT_EQ(Stored("User_Delay_Time"), PrefValue(-0.02f));
}

TEST_F(DesktopTest, ANewcomerClicksIntoARunAndSteersWithTheMouse) {
    // The same way in playtest gives the buttons' places, and how far a cat gets that nobody steers.
    Playtest twin({.options = {"--consent-form"}});
    std::vector<Reply> buttons;
    for (const char* name : {"agreeButton", "guideButton", "playButton"}) {
        twin.Wait(3);
        buttons.push_back(twin.Shown(name).at(0));
        twin.Tap(name);
    }
    twin.Wait(20);
    const int unsteeredRate = twin.Events("Level_MIss").at(0)["Rate"].Int();

    ASSERT_NO_FATAL_FAILURE(Launch("dummy"));
    ASSERT_TRUE(Eventually([&] {
        Click(buttons[0]);
        return Stored("IABTCF_TCString").has_value();
    }));
    ASSERT_TRUE(Eventually([&] {
        Click(buttons[1]);
        Click(buttons[2]);
        return Stored("LevelStartSum_CoffinDanceMeme").has_value();
    }));

    // Dragged to the edge, the cat misses a pad that it would have landed on by itself.
    ASSERT_TRUE(Eventually([&] {
        // The press starts 20 from the left and the drag goes 500 to the right, with pauses so
        // that press, move and release do not fall together.
        OnWindow({"mousemove", "--window", "%1", "20", "500"});
        Process::Run({"env", display, "xdotool", "mousedown", "1", "sleep", "0.2", "mousemove_relative", "500", "0",
                      "sleep", "0.2", "mouseup", "1"});
        return !Reported("Level_MIss").empty();
    }));
    EXPECT_LT(Reported("Level_MIss").at(0)["params"]["Rate"].Int(), unsteeredRate);
    ExpectCleanQuit();
}

TEST_F(DesktopTest, RunsWithoutASoundDeviceAndPausesOnlyWhenItsWindowGoesAway) {
    PrefFile::Create(folder / "prefs.db", {{"User_Delay_Time", 0.25f}});
    ASSERT_NO_FATAL_FAILURE(Launch("no-such-driver"));
    // A window without the focus is still in sight, so the player has not left.
    OnWindow({"windowfocus", "--sync"});
    // With depth 0 the search matches the root window, which takes the focus from the game.
    Process::Run({"env", display, "xdotool", "search", "--maxdepth", "0", "--name", "", "windowfocus", "--sync"});
    // Nothing can be waited for when nothing should happen, so a second is given for a wrong
    // report to arrive.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    EXPECT_FALSE(Stored("IsFirstLeave_"));
    OnWindow({"windowunmap"});
    EXPECT_TRUE(Eventually([&] { return Stored("IsFirstLeave_").has_value(); }));
    // Back again, the game looks for a device once more, and does not say again that there is none.
    OnWindow({"windowmap", "--sync"});
    EXPECT_TRUE(Eventually([&] {
        // The window is hidden and shown again until two leavings are in the journal.
        OnWindow({"windowunmap", "--sync", "windowmap", "--sync"});
        return Reported("Leave_Game").size() >= 2;
    }));

    const auto result = Quit();
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(CountOf(result.output, "no sound device"), 1) << result.output;
    EXPECT_EQ(Stored("User_Delay_Time"), PrefValue(0.25f)) << "The player's own calibration was replaced";
}

TEST_F(DesktopTest, ADriverWithoutOpenGLES3IsToldInOneLine) {
    // The override makes Mesa offer only OpenGL ES 2, one version short of what the game asks for.
    const auto result = Process::Run({"env", "-u", "WAYLAND_DISPLAY", display, "MESA_GLES_VERSION_OVERRIDE=2.0",
                                      Process::Program("quorvina"), "--data", folder.path()});
    EXPECT_EQ(result.status, 1);
    EXPECT_THAT(result.output, HasSubstr("needs a graphics driver with OpenGL ES 3"));
    EXPECT_EQ(std::ranges::count(result.output, '\n'), 1) << result.output;
    EXPECT_FALSE(Stored("KEY_LOGIN_TIME")) << "The game started without a window";
}

}  // namespace
}  // namespace qv
