#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "support/HeadlessGame.h"
#include "support/ServiceRecords.h"

namespace qv {

// The real game, loaded and at rest, with nothing reported yet.
class ServicesFixture : public testing::Test {
protected:
    void Start(const GameSetup& setup = GameSetup::PastGuide()) {
        game.emplace(setup);
        game->WaitForLevel();
        game->Wait(1);
        Take();
    }

    Lines Take(const std::string& service = {}) { return TakeRecords(*game, service); }

    void LeaveAndReturn() {
        game->Do("focus off");
        game->Do("focus on");
    }

    std::optional<HeadlessGame> game;
};

}  // namespace qv
