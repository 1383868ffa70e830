/*
 * Builds every action on `Try`, which the derived classes supply. `Do` turns a reply that is not
 * ok into an exception, and the waiting methods alternate between a condition and a short `wait`
 * command, so it is the game's own time that passes and is limited.
 */
#include "support/GameDriver.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace qv {
namespace {

constexpr double kPollSeconds = 0.05;

}  // namespace

Reply ReportedEvent::operator[](std::string_view key) const {
    // If a key was sent twice, the first value counts.
    for (const Reply& param : params.Items()) {
        if (param[0].Text() == key) return param[1];
    }
    return {};
}

std::vector<std::string> ReportedEvent::Keys() const {
    std::vector<std::string> keys;
    for (const Reply& param : params.Items()) keys.push_back(param[0].Text());
    return keys;
}

Reply GameDriver::Do(const std::string& command) {
    const Reply reply = Try(command);
    if (reply["ok"] == true) return reply;
    // Asks for the state by `Try`, because `Do` would call itself again if that failed too.
    throw std::runtime_error(
        fmt::format("`{}` failed: {}\nState: {}", command, reply["error"].Text(), Try("state").Json()));
}

void GameDriver::Wait(double seconds) { Do(fmt::format("wait {}", seconds)); }

void GameDriver::Steer(double seconds, double beside) { Do(fmt::format("steer {} {}", seconds, beside)); }

void GameDriver::WaitUntil(const std::function<bool()>& holds, const std::string& what, double limit) {
    // The condition comes before the first wait, so one that already holds costs no game time.
    // With a limit of 0 there is still one wait of 0.05 seconds and a second check.
    for (double waited = 0; !holds(); waited += kPollSeconds) {
        if (waited > limit)
            throw std::runtime_error(fmt::format("Gave up waiting for {}\nState: {}", what, State().Json()));
        Wait(kPollSeconds);
    }
}

void GameDriver::WaitFor(const std::string& screen, double limit) {
    WaitUntil([&] { return OnScreen(screen); }, screen, limit);
}

void GameDriver::TapWhenReady(const std::string& path, double limit) {
    // The condition is itself the tap. Its first success ends the loop, so the node is pressed
    // just once.
    WaitUntil([&] { return Try("tap " + path)["ok"].Bool(); }, "a chance to tap " + path, limit);
}

void GameDriver::WaitForLevel() {
    // A level counts as loaded when the state has an `hp`, but the loading screen may still cover
    // it then.
    WaitUntil([&] { return !State()["hp"].IsNull() && !OnScreen("LoadingUIPanel"); }, "a level");
}

void GameDriver::StartRun() {
    WaitForLevel();
    if (IsShown("InternalStartPlayUIPanel/guideButton")) Tap("InternalStartPlayUIPanel/guideButton");
    WaitUntil(
        [&] {
            // A refused tap is simply tried again at the next poll; what ends the wait is the
            // state, not the tap's reply.
            Try("tap InternalStartPlayUIPanel/playButton");
            return State()["playing"] == true;
        },
        "the run to start");
}

void GameDriver::LoseRun() {
    // Changes sides every 2 seconds, for at most 30 turns or a minute of the game's time. It
    // returns at once if no run is going.
    for (int tries = 0; State()["running"] == true && tries < 30; ++tries) Steer(2, tries % 2 == 0 ? 4 : -4);
}

bool GameDriver::OnScreen(const std::string& screen) { return std::ranges::count(Screens(), screen) > 0; }

std::vector<std::string> GameDriver::Texts(const std::string& path) {
    std::vector<std::string> texts;
    for (const Reply& node : Shown(path)) {
        // Controls without a text are listed too, and are passed over.
        if (!node["text"].IsNull()) texts.push_back(node["text"].Text());
    }
    return texts;
}

std::string GameDriver::Text(const std::string& path) {
    const auto texts = Texts(path);
    if (texts.empty()) throw std::runtime_error("No text is shown at " + path);
    return texts.front();
}

std::vector<ReportedEvent> GameDriver::Events(const std::string& name) {
    std::vector<ReportedEvent> events;
    // The command hands over all events since the last call, so those filtered out by name are
    // gone for later calls.
    for (const Reply& event : Do("events")["events"].Items()) {
        if (!name.empty() && event["name"] != name) continue;
        events.push_back({event["service"].Text(), event["name"].Text(), event["params"]});
    }
    return events;
}

}  // namespace qv
