/*
 * Resolves relative addresses against one content folder and reads whole files into memory. Read
 * goes through Path, so an address that is refused becomes an empty path, which ReadFile cannot
 * open and answers with none.
 */
#include "platform/core/Content.h"

#include <filesystem>
#include <fstream>

namespace qv {
namespace {

namespace fs = std::filesystem;

std::string& Folder() {
    static std::string folder = [] {
        std::error_code ignored;
        // An executable at /opt/game/bin/app gives /opt/game/content. If the link cannot be read,
        // the folder is the relative "content".
        return (fs::read_symlink("/proc/self/exe", ignored).parent_path().parent_path() / "content").string();
    }();
    return folder;
}

}  // namespace

void Content::SetFolder(std::string folder) { Folder() = std::move(folder); }

bool Content::IsSafeAddress(std::string_view address) {
    const fs::path path(address);
    if (path.empty() || path.is_absolute() || address.find('\0') != std::string_view::npos) return false;
    for (const fs::path& name : path) {
        // Refuses any "..", even in "a/../b", which would stay inside.
        if (name == "..") return false;
    }
    return true;
}

std::string Content::Path(std::string_view address) {
    return IsSafeAddress(address) ? Folder() + "/" + std::string(address) : std::string();
}

std::optional<std::string> Content::Read(std::string_view address) { return ReadFile(Path(address)); }

std::optional<std::string> ReadFile(const std::string& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    std::ifstream file(path, std::ios::binary);
    // A file that has shrunk since it was measured fails here; an empty one gives an empty string,
    // not none.
    if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return bytes;
}

}  // namespace qv
