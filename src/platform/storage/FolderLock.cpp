/*
 * Holds a lock on a file named "lock" in the folder for as long as the object lives. The file
 * stays behind afterwards; its presence alone does not mean that the folder is taken.
 */
#include "platform/storage/FolderLock.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/storage/StorageError.h"

namespace qv {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // Close-on-exec keeps a child program from inheriting the descriptor and holding the lock
    // after the game has gone.
    descriptor_ = error ? -1 : open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor_ < 0) {
        const std::string reason = error ? error.message() : std::strerror(errno);
        throw StorageError(fmt::format("The data folder {} cannot be written: {}", folder.string(), reason));
    }
    if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // The destructor does not run for a constructor that throws.
        close(descriptor_);
        throw StorageError(fmt::format("The game is already running on the data folder {}", folder.string()));
    }
}

FolderLock::~FolderLock() { close(descriptor_); }

}  // namespace qv
