#pragma once

#include <functional>
#include <vector>

namespace qv {

// What a piece of work took. The processor times say more than the real one on a machine that is busy with other
// things.
struct Cost {
    double ms = 0;
    double mainCpuMs = 0;
    double cpuMs = 0;  // Over all threads, the software renderer's among them.

    static Cost Of(const std::function<void()>& work);
};

// While one is set on the host, what each frame costs is kept here.
struct FrameTimer {
    struct Frame {
        Cost logic, draw;
    };

    bool draws = true;
    std::vector<Frame> frames;
};

}  // namespace qv
