/*
 * Turns analytics calls into records, with the super properties read afresh for each event.
 */
#include "hosts/common/services/LocalAnalytics.h"

#include <array>

namespace qv {

void LocalAnalytics::Track(const std::string& event, const Parameters& parameters) {
    recorder_.Write({"analytics", event, parameters,
                     superProperties_ ? superProperties_->GetDynamicSuperProperties() : Parameters{}});
}

void LocalAnalytics::UpdateUser(UserOperation operation, const Parameters& parameters) {
    constexpr std::array kNames{"set", "setOnce", "add"};
    // The operation's value is the index, so the names must keep the enum's order; at() throws for
    // a value past the last.
    recorder_.Write({"user", kNames.at(static_cast<size_t>(operation)), parameters});
}

}  // namespace qv
