#pragma once

#include <gtest/gtest.h>

#include <set>

#include "platform/scene/Node.h"
#include "shell/state/GameCacheData.h"

namespace qv {

// An empty player-state store with no game around it, for tests of its rules.
class StateFixture : public testing::Test {
protected:
    // Every name that the picker gives in many tries; "none" stands for no answer.
    template <class Record>
    static std::set<std::string> Outcomes(auto pick, std::string Record::*name) {
        std::set<std::string> names;
        for (int i = 0; i < 100; ++i) {
            const Record* picked = pick();
            names.insert(picked ? picked->*name : "none");
        }
        return names;
    }

    GameCacheData& data = Node::Create("GameCacheData").Add<GameCacheData>();
};

}  // namespace qv
