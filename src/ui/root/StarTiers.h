// A song's record counts from 0 to 9: three stars, then three crowns, then three trophies.
#pragma once

#include <vector>

#include "platform/core/Ref.h"

namespace qv {

class Node;

namespace StarTiers {

constexpr int kPerTier = 3;

// 0 for stars, 1 for crowns and 2 for trophies. A record of nothing is among the stars.
int TierOf(int record);

// Of the three groups and their nine icons, shows the record's group and the icons that it has earned there.
void Show(const std::vector<Ref<Node>>& groups, const std::vector<Ref<Node>>& icons, int record);

}  // namespace StarTiers
}  // namespace qv
