#pragma once

#include <SDL.h>

namespace qv {

// Keeps one of SDL's subsystems running while it lives. It tests false if that could not start.
class SdlSystem {
public:
    explicit SdlSystem(Uint32 system) : system_(system), started_(SDL_InitSubSystem(system) == 0) {}
    ~SdlSystem() {
        if (started_) SDL_QuitSubSystem(system_);
    }
    SdlSystem(const SdlSystem&) = delete;
    SdlSystem& operator=(const SdlSystem&) = delete;

    explicit operator bool() const { return started_; }

private:
    Uint32 system_;
    bool started_;
};

}  // namespace qv
