#pragma once

#include "hosts/common/CommandLine.h"

namespace qv {

// Puts the settings in force and holds the preference store open while it lives. Throws what is wrong with either.
class DataFolder {
public:
    explicit DataFolder(const HostOptions& options);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace qv
