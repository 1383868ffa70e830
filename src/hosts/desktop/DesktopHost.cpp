#include "hosts/desktop/DesktopHost.h"

#include <random>
#include <thread>

#include "hosts/desktop/InputEvents.h"
#include "platform/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Random.h"
#include "platform/core/Screen.h"
#include "platform/settings/Settings.h"
#include "platform/storage/Prefs.h"
#include "templates/Game.h"

namespace qv {
namespace {

constexpr double kMinimisedPollSeconds = 0.1;
// A display that paces the frames may run a little above its stated rate, and must not be held back.
constexpr double kDisplayHeadroom = 1.01;

void Sleep(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

}  // namespace

DesktopHost::DesktopHost(const HostOptions& options) : data_(options) {
    Random::Seed(std::random_device{}());
    Input::SetKeyboardEnabled(Settings::Current().developer.isDebug);
    StoreOutputDelay();
}

void DesktopHost::Run() {
    StartGame();
    frameTime_ = realTime_.Seconds();
    for (HandleEvents(); !quitting_ && !Engine::Failure(); HandleEvents()) {
        if (minimised_) {
            Sleep(kMinimisedPollSeconds);
        } else {
            RunFrame();
            WaitForNextFrame();
        }
    }
    Engine::Quit();
    if (Engine::Failure()) window_.ShowError(*Engine::Failure());
}

// The game's own default suits a phone's slow sound output; here it would make the cat land audibly late.
void DesktopHost::StoreOutputDelay() const {
    constexpr std::string_view kKey = "User_Delay_Time";
    // In the whole hundredths by which the calibration screen moves it.
    if (!Prefs::Has(kKey)) Prefs::SetFloat(kKey, static_cast<float>(-std::lround(sound_.Latency() * 100)) / 100);
}

void DesktopHost::HandleEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) quitting_ = true;  // Also what SDL makes of SIGTERM and SIGINT.
        if (event.type == SDL_WINDOWEVENT) HandleWindowEvent(event.window);
        ForwardInput(event, window_);
        services_.HandleEvent(event);
    }
    services_.Poll();
}

void DesktopHost::HandleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: return Engine::SetFocus(true);
        case SDL_WINDOWEVENT_FOCUS_LOST: return Engine::SetFocus(false);
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: return SetMinimised(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: return SetMinimised(false);
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED: return window_.Measure();
        default: return;
    }
}

// The game's clock stands still while the window is away, and nothing sounds.
void DesktopHost::SetMinimised(bool minimised) {
    if (std::exchange(minimised_, minimised) == minimised) return;
    if (minimised) Engine::SetFocus(false);
    Engine::SetPaused(minimised);
    if (minimised) {
        sound_.Follow(frameTime_);
        sound_.Close();
    } else {
        sound_.Open();
        frameTime_ = realTime_.Seconds();
    }
}

void DesktopHost::RunFrame() {
    const double previous = std::exchange(frameTime_, realTime_.Seconds());
    Engine::Frame(frameTime_ - previous);
    sound_.Follow(frameTime_);
    window_.Draw();
}

// Some drivers promise to wait for the display and do not, so the target rate is kept here too.
void DesktopHost::WaitForNextFrame() {
    const double rate = std::max(Screen::TargetFrameRate(), 1) * (window_.WaitsForDisplay() ? kDisplayHeadroom : 1);
    const double now = realTime_.Seconds();
    nextFrameTime_ = std::max(nextFrameTime_ + 1 / rate, now);
    Sleep(nextFrameTime_ - now);
}

}  // namespace qv
