/*
 * Runs the two programs with the display variables removed and checks exit status and output. Help
 * and version must work like that, while each faulty start must end with its own status and a
 * single line naming the cause.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "support/Playtest.h"

namespace qv {
namespace {

using testing::HasSubstr;

Process::Result RunWithoutDisplay(const std::string& program, std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), {"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", Process::Program(program)});
    return Process::Run(arguments);
}

TEST(CommandLine, HelpAndVersionNeedNoDisplay) {
    for (const auto& [option, text] : {std::pair{"--help", "--settings FILE"}, {"--version", "Quorvina 1."}}) {
        const auto result = RunWithoutDisplay("quorvina", {option});
        EXPECT_EQ(result.status, 0);
        EXPECT_THAT(result.output, HasSubstr(text));
    }
}

TEST(CommandLine, WhatIsWrongIsSaidInOneLine) {
    const TemporaryFolder folder;
    const std::string data = folder / "data";
    const std::string badSettings = folder.Write("bad/settings.json", R"({"ads": {"enable": false}})");
    // This game holds its data folder for the case that starts a second one there; asking for its
    // state makes sure that it is up.
    Playtest running;
    running.State();

    // Status 2 stands for wrong options or settings, 1 for a start that fails on its surroundings.
    // The bad settings are found both by --settings and as settings.json in the data folder. A
    // path below badSettings cannot be made, as that is a file; 30 February is no date; 3000000000
    // is above 2147483647, the largest 32-bit int.
    const struct {
        const char* program;
        std::vector<std::string> arguments;
        int status;
        const char* says;
    } cases[] = {
        {"quorvina", {"--fullscreen"}, 2, "--fullscreen"},
        {"quorvina", {"--data"}, 2, "--data"},
        {"quorvina", {"--data", data, "--settings", folder / "absent.json"}, 2, "absent.json"},
        {"quorvina", {"--data", data, "--settings", badSettings}, 2, "ads.enable"},
        {"quorvina", {"--data", folder / "bad"}, 2, "ads.enable"},
        {"quorvina", {"--data", badSettings + "/data"}, 1, "cannot be written"},
        {"quorvina", {"--data", running.DataFolder()}, 1, "already running"},
        {"quorvina", {"--data", data}, 1, "needs a display"},
        {"playtest", {}, 2, "--data"},
        {"playtest", {"--data", data, "--language", "xx"}, 2, "--language"},
        {"playtest", {"--data", data, "--clock", "2027-02-30T09:00:00"}, 2, "--clock"},
        {"playtest", {"--data", data, "--fps", "0"}, 2, "--fps"},
        {"playtest", {"--data", data, "--prefs", "{"}, 2, "--prefs"},
        {"playtest", {"--data", data, "--prefs", R"({"Gold": 3000000000})"}, 2, "Gold"},
    };
    for (const auto& each : cases) {
        const auto result = RunWithoutDisplay(each.program, each.arguments);
        EXPECT_EQ(result.status, each.status) << result.output;
        EXPECT_THAT(result.output, HasSubstr(each.says));
        EXPECT_EQ(std::ranges::count(result.output, '\n'), 1) << result.output;
    }
}

}  // namespace
}  // namespace qv
