#pragma once

#include <string>
#include <string_view>

namespace qv {

// A new, empty folder that is removed with all it holds.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& path() const { return path_; }
    std::string operator/(std::string_view name) const { return path_ + "/" + std::string(name); }

    // Writes a file, making the folders on its way, and returns its path.
    std::string Write(std::string_view name, std::string_view bytes) const;
    // Empty if there is no such file.
    std::string Read(std::string_view name) const;

private:
    std::string path_;
};

}  // namespace qv
