#pragma once

#include <functional>
#include <string>
#include <vector>

#include "support/GameSetup.h"
#include "support/Reply.h"
#include "support/TemporaryFolder.h"

namespace qv {

// Something that reached an outside service.
struct ReportedEvent {
    std::string service;
    std::string name;
    Reply params;  // A list of [key, value], in the order sent.

    // The value of a parameter; null if it was not sent.
    Reply operator[](std::string_view key) const;
    std::vector<std::string> Keys() const;
};

// Plays the real game by playtest's commands (docs/playtest.md). Whatever goes wrong throws, which ends the test with
// the reason.
class GameDriver {
public:
    virtual ~GameDriver() = default;

    // Gives the reply even when it is an error.
    virtual Reply Try(const std::string& command) = 0;
    Reply Do(const std::string& command);

    void Wait(double seconds);
    void Tap(const std::string& path) { Do("tap " + path); }
    // Plays the run by the pointer for so long or until it stops, aiming so far beside each landing.
    void Steer(double seconds, double beside = 0);

    // These give up after so many seconds of the game's time.
    void WaitUntil(const std::function<bool()>& holds, const std::string& what, double limit = 20);
    void WaitFor(const std::string& screen, double limit = 20);
    // Waits until the node is shown and would take the press, and taps it.
    void TapWhenReady(const std::string& path, double limit = 20);
    // Waits until a level has loaded and the loading screen is gone.
    void WaitForLevel();

    // Waits for the home screen, dismisses the first-run overlay if it is up, and presses play.
    void StartRun();
    // Steers off the track until the run is lost.
    void LoseRun();

    Reply State() { return Do("state"); }
    std::vector<std::string> Screens() { return State()["screens"].Texts(); }
    bool OnScreen(const std::string& screen);

    // The texts and controls shown under a path, each with "path", "text" and "tappable".
    std::vector<Reply> Shown(const std::string& path = {}) { return Do("shown " + path)["nodes"].Items(); }
    bool IsShown(const std::string& path) { return Try("shown " + path)["ok"].Bool(); }
    std::vector<std::string> Texts(const std::string& path = {});
    // The first text at or under a path.
    std::string Text(const std::string& path);

    Reply Pref(const std::string& key) { return Do("pref " + key)["value"]; }
    // What was reported since the last call: everything, or only the events of one name.
    std::vector<ReportedEvent> Events(const std::string& name = {});

    std::string DataFolder() const { return folder_ / "data"; }

protected:
    TemporaryFolder folder_;
};

}  // namespace qv
