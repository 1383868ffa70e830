#pragma once

#include <cstdint>
#include <filesystem>

#include "hosts/common/services/ServiceRecorder.h"

namespace qv {

// Keeps each service's records in a file of its own, one JSON line each. A file that is full takes the place of the
// one before it, so a service never holds more than twice the limit.
class Journals : public ServiceRecorder {
public:
    static constexpr std::uintmax_t kMostBytes = 512 << 10;

    explicit Journals(std::filesystem::path folder, std::uintmax_t mostBytes = kMostBytes)
        : folder_(std::move(folder)), mostBytes_(mostBytes) {}

    // A record that cannot be written is lost, with a warning the first time: the game goes on regardless.
    void Write(const ServiceRecord& record) override;

private:
    std::filesystem::path folder_;
    std::uintmax_t mostBytes_;
    bool warned_ = false;
};

}  // namespace qv
