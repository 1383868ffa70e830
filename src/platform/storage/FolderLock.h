#pragma once

#include <filesystem>

namespace qv {

// Keeps other instances of the game out of a data folder. The system lets go of it however the process ends.
class FolderLock {
public:
    // Makes the folder if need be. Throws StorageError when it cannot be written or is taken.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int descriptor_;
};

}  // namespace qv
