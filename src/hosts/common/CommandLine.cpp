#include "hosts/common/CommandLine.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <malloc.h>

#include <algorithm>

#include "platform/Engine.h"
#include "platform/settings/Settings.h"

namespace qv {
namespace {

int Report(const Exit& exit) {
    fmt::print(exit.status == 0 ? stdout : stderr, "{}\n", exit.message);
    return exit.status;
}

// Left to itself, the allocator soon takes even pictures from the heap, whose holes it never gives back. The top of the
// heap is kept up to the few megabytes that the software renderer takes and frees again in each frame of a busy screen:
// given back each time, every page of them would fault anew in the next frame.
void ReturnLargeBlocksWhenFreed() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 256 << 10);
    mallopt(M_TRIM_THRESHOLD, 8 << 20);
#endif
}

}  // namespace

void ParseCommandLine(CLI::App& app, HostOptions& options, std::vector<std::string> arguments) {
    app.set_version_flag("--version", "Quorvina " QUORVINA_VERSION);
    app.add_option("--data", options.dataFolder, "The folder that keeps the player's progress")->type_name("DIR");
    app.add_option("--settings", options.settingsFile, "A settings file (default: settings.json in the data folder)")
        ->type_name("FILE");
    try {
        std::ranges::reverse(arguments);  // The parser takes them from the back.
        app.parse(arguments);
    } catch (const CLI::CallForHelp&) {
        throw Exit{0, app.help()};
    } catch (const CLI::CallForVersion& version) {
        throw Exit{0, version.what()};
    } catch (const CLI::ParseError& error) {
        throw Exit{Exit::kBadInput, fmt::format("{} (see --help)", error.what())};
    }
}

int RunHost(int argc, char** argv, const std::function<void(const std::vector<std::string>&)>& host) {
    ReturnLargeBlocksWhenFreed();
    try {
        host({argv + 1, argv + argc});
        return Engine::Failure() ? Exit::kFailure : 0;
    } catch (const Exit& exit) {
        return Report(exit);
    } catch (const SettingsError& error) {
        return Report({Exit::kBadInput, error.what()});
    } catch (const std::exception& error) {
        return Report({Exit::kFailure, error.what()});
    }
}

}  // namespace qv
