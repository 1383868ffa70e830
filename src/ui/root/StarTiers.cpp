/*
 * Turns a record into one of three groups and the icons lit within it.
 */
#include "ui/root/StarTiers.h"

#include <algorithm>

#include "platform/scene/Node.h"

namespace qv::StarTiers {

int TierOf(int record) { return std::min((std::max(record, 1) - 1) / kPerTier, 2); }

void Show(const std::vector<Ref<Node>>& groups, const std::vector<Ref<Node>>& icons, int record) {
    const int tier = TierOf(record);
    ShowOnly(groups, tier);
    // A record of 5 is in tier 1, so icons 3 and 4 light up.
    for (int i = 0; i < std::ssize(icons); ++i) icons[i]->SetActive(i >= tier * kPerTier && i < record);
}

}  // namespace qv::StarTiers
