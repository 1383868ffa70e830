/*
 * Tells new installations and unfinished runs apart by two files in one folder. Start must come
 * before EnableAutomaticEvents, because it decides whether an install is to be recorded.
 */
#include "hosts/desktop/services/DesktopAnalytics.h"

#include <fmt/core.h>

#include <fstream>
#include <random>

#include "platform/core/Content.h"
#include "platform/scene/Scenes.h"

namespace qv {
namespace {

constexpr const char* kIdFile = "installation";
constexpr const char* kRunningFile = "running";

}  // namespace

void DesktopAnalytics::Start(const Configuration&) {
    distinctId_ = ReadFile(folder_ / kIdFile).value_or("");
    // An empty file counts as a new installation, just as a missing one does.
    newInstall_ = distinctId_.empty();
    if (!newInstall_) return;

    std::random_device random;
    // Four 32-bit numbers, each padded to eight hexadecimal digits, make 32 characters.
    distinctId_ = fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
    std::error_code ignored;
    std::filesystem::create_directories(folder_, ignored);
    std::ofstream(folder_ / kIdFile) << distinctId_;
}

void DesktopAnalytics::EnableAutomaticEvents() {
    automatic_ = true;
    if (newInstall_) Track("app_install", {});
    // Look for the last run's marker before writing this run's own, or every start would report a
    // crash.
    if (ReadFile(folder_ / kRunningFile)) Track("app_crash", {});
    std::ofstream(folder_ / kRunningFile).flush();
    Track("app_start", {});

    Scenes::Loaded().Add(this, [this](const std::string& scene) { Track("scene_loaded", {{"scene", scene}}); });
    Scenes::Unloaded().Add(this, [this](const std::string& scene) { Track("scene_unloaded", {{"scene", scene}}); });
}

void DesktopAnalytics::End() {
    // A second End, or one without automatic events, does nothing.
    if (!std::exchange(automatic_, false)) return;
    Track("app_end", {});
    std::error_code ignored;
    std::filesystem::remove(folder_ / kRunningFile, ignored);
}

}  // namespace qv
