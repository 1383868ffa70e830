#include "platform/storage/PrefFolder.h"

#include "platform/core/Log.h"
#include "platform/storage/StorageError.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

// Moves a file and its log to a name that is not taken yet, so that someone can still try to rescue them.
std::string SetAside(const std::string& path) {
    std::string aside;
    int number = 0;
    do {
        aside = fmt::format("{}.damaged-{}", path, ++number);
    } while (fs::exists(aside));

    fs::rename(path, aside);
    if (fs::exists(path + "-wal")) fs::rename(path + "-wal", aside + "-wal");
    return aside;
}

}  // namespace

PrefFolder::PrefFolder(const fs::path& folder)
    : lock_(folder), filePath_(folder / "prefs.db"), copyPath_(folder / "prefs.good.db") {}

PrefValues PrefFolder::Load() {
    if (auto values = OpenAndRead(filePath_)) {
        KeepCopy(*values);
        return *values;
    }
    const auto copy = OpenAndRead(copyPath_);
    if (copy) Log::Warning("Going on from the progress as it was at the last good start");
    file_.reset();
    PrefFile::Create(filePath_, copy.value_or(PrefValues{}));
    return file_.emplace(filePath_).Read();
}

std::optional<PrefValues> PrefFolder::OpenAndRead(const fs::path& path) {
    if (!fs::exists(path)) return std::nullopt;
    try {
        return file_.emplace(path).Read();
    } catch (const DamagedFileError& damage) {
        file_.reset();
        Log::Warning("{}; it is kept as {}", damage.what(), SetAside(path));
        return std::nullopt;
    }
}

// A full disk should not keep the player from a game whose own file is sound; the older copy stays.
void PrefFolder::KeepCopy(const PrefValues& values) const {
    try {
        PrefFile::Create(copyPath_, values);
    } catch (const StorageError& error) {
        Log::Warning("No spare copy of the progress was made: {}", error.what());
    }
}

}  // namespace qv
