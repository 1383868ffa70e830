/*
 * Turns the command line into HostOptions, and asks SDL for a per-user data folder only when
 * parsing leaves that option empty.
 */
#include "hosts/desktop/DesktopOptions.h"

#include <CLI/CLI.hpp>
#include <SDL.h>
#include <fmt/core.h>

#include <memory>

namespace qv {
namespace {

std::string UserDataFolder() {
    // SDL allocates this path, so SDL_free must release it; the caller gets a std::string copy.
    const std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath(nullptr, "quorvina"), SDL_free);
    if (path) return path.get();
    throw Exit{Exit::kFailure, fmt::format("No data folder can be made ({}); name one with --data", SDL_GetError())};
}

}  // namespace

HostOptions ParseDesktopOptions(const std::vector<std::string>& arguments) {
    HostOptions options;
    CLI::App app("Quorvina: a cat hops to the music; hold the mouse button and slide to steer it.", "quorvina");
    ParseCommandLine(app, options, arguments);
    if (options.dataFolder.empty()) options.dataFolder = UserDataFolder();
    return options;
}

}  // namespace qv
