#pragma once

#include "hosts/common/DataFolder.h"
#include "hosts/common/Stopwatch.h"
#include "hosts/desktop/GameWindow.h"
#include "hosts/desktop/SoundOutput.h"
#include "hosts/desktop/services/DesktopServices.h"

namespace qv {

// Runs the game in a window, in real time.
class DesktopHost {
public:
    explicit DesktopHost(const HostOptions& options);

    // Plays until the window is closed or the process is asked to end.
    void Run();

private:
    void StoreOutputDelay() const;
    void HandleEvents();
    void HandleWindowEvent(const SDL_WindowEvent& event);
    void SetMinimised(bool minimised);
    void RunFrame();
    void WaitForNextFrame();

    Stopwatch realTime_;
    DataFolder data_;
    GameWindow window_;
    SoundOutput sound_{realTime_};
    DesktopServices services_{data_.path()};
    double frameTime_ = 0;
    double nextFrameTime_ = 0;
    bool minimised_ = false;
    bool quitting_ = false;
};

}  // namespace qv
