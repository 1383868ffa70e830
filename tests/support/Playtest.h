#pragma once

#include <optional>

#include "support/GameDriver.h"
#include "support/Process.h"

namespace qv {

// The game in a process of its own, on a temporary data folder: for flows that a player would go through, relaunches
// included. A crash fails the test, and so does a quit with any status but 0.
class Playtest : public GameDriver {
public:
    explicit Playtest(const GameSetup& setup = {});
    ~Playtest() override;

    Reply Try(const std::string& command) override;

    // Quits if the game is running, and starts it again on the same data folder.
    void Relaunch(const GameSetup& setup = {});
    void Quit();
    // Ends the game without warning, as a phone's system might.
    void Kill() { process_.reset(); }

private:
    std::optional<Process> process_;
};

}  // namespace qv
