#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <thread>

#include "platform/assets/AssetError.h"

namespace qv {

// One HTTP GET into memory, on a thread of its own. Poll `IsDone`; destroying it gives the transfer up at once.
// Only https is allowed, and plain http to this machine. Redirects are not followed.
class Download {
public:
    using Clock = std::chrono::steady_clock;

    // A longer answer fails, as does one that stalls for some seconds or is not complete by the deadline.
    Download(std::string url, std::int64_t mostBytes, std::optional<Clock::time_point> deadline = {});

    static bool IsAllowed(const std::string& url);
    static bool AnyUnderWay();

    bool IsDone() const { return done_; }
    std::int64_t received() const { return received_; }
    const std::string& url() const { return url_; }
    const std::optional<Clock::time_point>& deadline() const { return deadline_; }

    // Only once it is done.
    const std::optional<AssetError>& error() const { return error_; }
    const std::string& bytes() const { return bytes_; }

private:
    void Run(const std::stop_token& stop);
    static std::size_t Receive(char* data, std::size_t, std::size_t count, void* self);

    std::string url_;
    std::int64_t mostBytes_;
    std::optional<Clock::time_point> deadline_;
    std::string bytes_;
    std::optional<AssetError> error_;
    std::atomic<std::int64_t> received_ = 0;
    std::atomic<bool> done_ = false;
    std::jthread thread_;  // Last, so that it has ended before the rest goes.
};

}  // namespace qv
