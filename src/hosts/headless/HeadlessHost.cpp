/*
 * Puts the options into the game's global state, starts the game, and then steps the engine one
 * frame at a time. Drawing is separate: it happens on request, or after each frame while a timer
 * that draws is set.
 */
#include "hosts/headless/HeadlessHost.h"

#include <algorithm>
#include <cmath>
#include <thread>

#include "hosts/headless/OffscreenWindow.h"
#include "hosts/headless/services/ScriptedServices.h"
#include "platform/Engine.h"
#include "platform/assets/Download.h"
#include "platform/core/Content.h"
#include "platform/core/Random.h"
#include "platform/core/Screen.h"
#include "platform/storage/Prefs.h"
#include "templates/Game.h"

namespace qv {

HeadlessHost::HeadlessHost(const HeadlessOptions& options) : options_(options), data_(options) {
    for (const auto& [key, value] : options.prefs) Prefs::Set(key, value);
    Prefs::Commit();
    if (!options.contentFolder.empty()) Content::SetFolder(options.contentFolder);
    Clock::Set(options.clock);
    Random::Seed(options.seed);
    Screen::SetWindowSize(options.size.width, options.size.height);
    Screen::SetRefreshRate(options.fps);
    services_ = std::make_unique<ScriptedServices>(options);
    // Comes last, so that the game starts with the stored keys, the content folder, the clock, the
    // seed and the services already in place.
    StartGame();
}

HeadlessHost::~HeadlessHost() { Engine::Quit(); }

long HeadlessHost::FramesIn(double seconds) const {
    // At 60 frames a second, 0.5 seconds make 30 frames; 0.001 rounds to 0 and is raised to 1;
    // zero or less gives 0.
    return seconds > 0 ? std::max(std::lround(seconds * options_.fps), 1L) : 0;
}

void HeadlessHost::RunFrame(double seconds) {
    // A server answers in real time, which the virtual clock would otherwise outrun.
    if (Download::AnyUnderWay()) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    if (!timer) return Engine::Frame(seconds);
    const Cost logic = Cost::Of([seconds] { Engine::Frame(seconds); });
    // Logic is timed before drawing. When the timer does not draw, a Cost of zeros keeps the entry
    // complete.
    timer->frames.push_back({logic, timer->draws ? Cost::Of([this] { Draw(); }) : Cost()});
}

void HeadlessHost::Wait(double seconds) {
    for (long left = FramesIn(seconds); left > 0; --left) RunFrame();
}

void HeadlessHost::Draw() {
    // The window is kept for later draws and must exist before the renderer is used.
    if (!window_) window_ = std::make_unique<OffscreenWindow>(options_.size);
    Renderer::Draw(options_.size);
    Renderer::Finish();
}

}  // namespace qv
