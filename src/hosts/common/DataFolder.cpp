/*
 * Loads the settings into the process-wide current ones, then opens the preference store in the
 * same folder; destruction closes the store but leaves the settings in force.
 */
#include "hosts/common/DataFolder.h"

#include <filesystem>

#include "platform/settings/Settings.h"
#include "platform/storage/Prefs.h"

namespace qv {
namespace {

Settings FindSettings(const HostOptions& options) {
    if (!options.settingsFile.empty()) return Settings::Load(options.settingsFile);
    const std::string file = options.dataFolder + "/settings.json";
    // With an error code, a folder that cannot be examined counts as having no file instead of
    // throwing.
    std::error_code unreachable;
    return std::filesystem::exists(file, unreachable) ? Settings::Load(file) : Settings{};
}

}  // namespace

DataFolder::DataFolder(const HostOptions& options) : path_(options.dataFolder) {
    Settings::Current() = FindSettings(options);
    // Set after the load, so it replaces whatever the file gave.
    Settings::Current().content.cacheFolder = path_ + "/cache";
    Prefs::Open(path_);
}

DataFolder::~DataFolder() { Prefs::Close(); }

}  // namespace qv
