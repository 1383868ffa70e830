#pragma once

#include <memory>

#include "support/GameDriver.h"

namespace qv {

class HeadlessHost;

// The game in the test's own process, so that the test can also reach its objects. The game's statics last as long as
// the process: a test makes only one of these, and uses `Playtest` for a relaunch.
class HeadlessGame : public GameDriver {
public:
    explicit HeadlessGame(const GameSetup& setup = {});
    ~HeadlessGame() override;

    Reply Try(const std::string& command) override;

    HeadlessHost& host() { return *host_; }

private:
    std::unique_ptr<HeadlessHost> host_;
};

}  // namespace qv
