#pragma once

#include <filesystem>
#include <optional>

#include "platform/storage/FolderLock.h"
#include "platform/storage/PrefFile.h"

namespace qv {

// The preference store on disk: the file in use, and a copy made at the last good start to fall back on.
class PrefFolder {
public:
    explicit PrefFolder(const std::filesystem::path& folder);

    // Reads the store, going back to the copy if the file is damaged or gone. Comes before any write.
    PrefValues Load();

    void Write(const PrefValues& values, const PrefKeys& changed) { file_->Write(values, changed); }

private:
    std::optional<PrefValues> OpenAndRead(const std::filesystem::path& path);
    void KeepCopy(const PrefValues& values) const;

    FolderLock lock_;
    std::filesystem::path filePath_;
    std::filesystem::path copyPath_;
    std::optional<PrefFile> file_;
};

}  // namespace qv
