/*
 * Gives a test a folder of its own on disk, with helpers to write and read files in it by relative
 * name.
 */
#include "support/TemporaryFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace qv {

TemporaryFolder::TemporaryFolder() : path_(std::filesystem::temp_directory_path() / "quorvina-test-XXXXXX") {
    // mkdtemp replaces the X's in place, so path_ then holds the real name.
    if (!mkdtemp(path_.data())) throw std::runtime_error("No temporary folder can be made");
}

TemporaryFolder::~TemporaryFolder() {
    // Taking an error code keeps remove_all from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string TemporaryFolder::Write(std::string_view name, std::string_view bytes) const {
    const std::filesystem::path file = *this / name;
    std::filesystem::create_directories(file.parent_path());
    std::filesystem::remove(file);  // It may be a link to the real content.
    // The temporary stream closes here, so the bytes are written before the path is returned.
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}

std::string TemporaryFolder::Read(std::string_view name) const {
    std::ostringstream bytes;
    bytes << std::ifstream(*this / name, std::ios::binary).rdbuf();
    return bytes.str();
}

}  // namespace qv
