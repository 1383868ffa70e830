/*
 * Changes the stored gold and diamonds. Both go through UpdateBalance, which reports the change,
 * keeps the result in range, stores it and returns it.
 */
#include "shell/state/PlayerValues.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "services/analytics/AnalyticsUtility.h"
#include "ui/root/InternalUIRootUIPanel.h"
#include "ui/sound/AudioUIPanel.h"

namespace qv {
namespace {

int UpdateBalance(const char* key, IncreaseOrDecrease change, int value, void (*report)(int)) {
    const int amount = change == IncreaseOrDecrease::Decrease ? -value : value;
    // The report gets the amount asked for, not the one applied: taking 50 from a balance of 30
    // reports -50 and stores 0.
    report(amount);
    // Summed in 64 bits, so that a large gain stops at the highest int instead of overflowing.
    const std::int64_t sum = std::int64_t{Prefs::GetInt(key)} + amount;
    const auto balance = static_cast<int>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<int>::max()));
    Prefs::SetInt(key, balance);
    return balance;
}

}  // namespace

int PlayerValues::PlayerGoldUpdate(IncreaseOrDecrease change, int value) {
    // Spending gold plays a sound, but only once the UI root exists. Gains and diamonds are silent
    // here.
    if (change == IncreaseOrDecrease::Decrease && InternalUIRootUIPanel::Instance)
        UIRoot().GetAudioUIPanel()->GoldAudio();
    return UpdateBalance("PlayerGold", change, value, AnalyticsUtility::UserAdd_Coins);
}

int PlayerValues::PlayerDiamondUpdate(IncreaseOrDecrease change, int value) {
    return UpdateBalance("PlayerDiamond", change, value, AnalyticsUtility::UserAdd_Diamonds);
}

}  // namespace qv
