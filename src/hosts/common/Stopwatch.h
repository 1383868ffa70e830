#pragma once

#include <chrono>

namespace qv {

// Real time since it was made. Only the hosts know of real time; the game has its own clock.
class Stopwatch {
public:
    double Seconds() const { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count(); }
    double Milliseconds() const { return Seconds() * 1000; }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace qv
