/*
 * Holds freshly read lists to the rules that the game relies on, and throws JsonError at the first
 * one broken. Cats and Boards share one check and differ only in the model folder, while the
 * others test a length, a place or a whole order. GameLists::ReadLists hands these functions to
 * ReadList, which calls them after parsing.
 */
#include "shell/state/ListChecks.h"

#include <algorithm>

#include "platform/assets/JsonRecord.h"

namespace qv::ListChecks {
namespace {

void Require(bool holds, const std::string& fault) {
    if (!holds) throw JsonError(fault);
}

void Roles(const std::vector<RoleAssets>& roles, std::string_view modelFolder) {
    // GetSelectedRoleAssets and GetSelectedVehicleAssets fall back on this name and count on
    // finding it.
    Require(std::ranges::count(roles, "1", &RoleAssets::Name) > 0, R"(a new player needs the one named "1")");
    for (const RoleAssets& role : roles) {
        // The folder is compared first, so a model from the wrong folder is refused without being
        // fetched.
        Require(role.Main.name.starts_with(modelFolder) && role.Main.Get(), '"' + role.Name + "\" has no model");
    }
}

}  // namespace

void Cats(const std::vector<RoleAssets>& cats) { Roles(cats, "Cats/"); }

void Boards(const std::vector<RoleAssets>& boards) { Roles(boards, "Boards/"); }

// That card stands in for a prize that the player has already.
void CardFlip(const std::vector<RewardData>& cards) {
    // Of nine cards this looks at index 5. The size must be tested first, since with fewer than
    // four there is no such card to read.
    Require(cards.size() >= 4 && cards.rbegin()[3].rweardType == RweardType::Gold,
            "the fourth card from the end must be gold");
}

void Calendar(const std::vector<LoginBonus>& weeks) { Require(!weeks.empty(), "there is no week"); }

void Offers(const std::vector<PushDatas>& offers) { Require(offers.size() >= 3, "there must be three offers"); }

void Challenge(const std::vector<ChallengeLevelDatas>& tiers) {
    Require(tiers.size() >= 3, "there must be three tiers");
}

// The wheel's odds and its screen know the boxes by their places.
void Wheel(const std::vector<GoLuckyDrawData>& boxes) {
    using enum GoLuckyDrawDataType;
    constexpr GoLuckyDrawDataType kPlaces[] = {Gold, Muisc, Gold, Gold, GiftBox, Gold, Role, Gold};
    // The lengths must agree too, so a ninth box is refused even if the first eight are right.
    Require(std::ranges::equal(boxes, kPlaces, {}, &GoLuckyDrawData::type),
            "the boxes must be Gold, Muisc, Gold, Gold, GiftBox, Gold, Role, Gold");
}

}  // namespace qv::ListChecks
