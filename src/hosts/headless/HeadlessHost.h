#pragma once

#include <memory>
#include <optional>

#include "hosts/common/DataFolder.h"
#include "hosts/headless/FrameTimer.h"
#include "hosts/headless/HeadlessOptions.h"

namespace qv {

class OffscreenWindow;
class ScriptedServices;

// Runs the real game with no window, sound device or real time: frames come when asked for, and so does drawing. The
// game starts when the host is made, and quits as the player would when it is destroyed.
class HeadlessHost {
public:
    explicit HeadlessHost(const HeadlessOptions& options);
    ~HeadlessHost();

    double FrameSeconds() const { return 1.0 / options_.fps; }
    // How many frames make up so many seconds; at least one for any time at all.
    long FramesIn(double seconds) const;

    void RunFrame() { RunFrame(FrameSeconds()); }
    void RunFrame(double seconds);
    void Wait(double seconds);

    // Draws the present frame and waits for it. The first call starts the graphics driver.
    void Draw();

    const HeadlessOptions& options() const { return options_; }
    ScriptedServices& services() { return *services_; }

    std::optional<FrameTimer> timer;

private:
    HeadlessOptions options_;
    DataFolder data_;
    std::unique_ptr<OffscreenWindow> window_;
    std::unique_ptr<ScriptedServices> services_;
};

}  // namespace qv
