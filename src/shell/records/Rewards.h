// The records of the prize lists in content/lists.
#pragma once

#include <array>
#include <string>
#include <utility>

#include "shell/records/Enums.h"
#include "shell/records/Resources.h"

namespace qv {

// One card of the card flip.
struct RewardData {
    RweardType rweardType = RweardType::Gold;
    int goldNumber = 0;
    int diamondNumber = 0;
    int probability = 0;  // Unused: every card is as likely as any other.
    SpriteResource head;
    std::string roleId;  // The `Name` of the cat or board that the card grants.
};

// One day of the login calendar.
struct LandReward {
    int id = 0;
    LandRweardType landRweardType = LandRweardType::None;
    int diamondNumber = 0;  // An amount of gold.
    std::string roleIdName;
    std::string musicName;  // A song id.
    SpriteResource head;
};

// One week of the login calendar.
struct LoginBonus {
    LandReward OneDay, TwoDay, ThreeDay, FourDay, FiveDay, SixDay, SevenDay;

    std::array<const LandReward*, 7> Days() const {
        return {&OneDay, &TwoDay, &ThreeDay, &FourDay, &FiveDay, &SixDay, &SevenDay};
    }
};

// One offer of the offer pop-up.
struct PushDatas {
    int id = 0;
    LandRweardType landRweardType = LandRweardType::None;
    int goldNumber = 0;
    SpriteResource head;
    int probability = 0;  // Unused: the offers take turns.
};

// One reward tier of the daily challenge.
struct ChallengeLevelDatas {
    int id = 0;
    LandRweardType landRweardType = LandRweardType::None;
    int goldNumber = 0;
};

// One box of the lucky wheel.
struct GoLuckyDrawData {
    GoLuckyDrawDataType type = GoLuckyDrawDataType::Gold;
    SpriteResource icon;
    int goldNumber = 0;
};

// One entry in the order of the automatic home pop-ups.
struct AtuoUIPanel {
    AllAutoUIPanel allAutoUIPanel = AllAutoUIPanel::LoginUIPanel;
};

// One square of the dice board.
struct PlayDiceDatas {
    LandRweardType landRweardType = LandRweardType::None;
    int goldNumber = 0;
    std::string RoleName;
    SpriteResource roleHead;
    SpriteResource goldHead;
};

// One prize of the scratch card.
struct GuagualeReward {
    LandRweardType landRweardType = LandRweardType::None;
    int diamondNumber = 0;  // An amount of gold.
    std::string musicName;  // A song id.
    std::string headName;
    SpriteResource head;
    std::string cotent;  // The prize's text.

    const std::string& MusicName() const { return musicName; }
    void Cotent(std::string text) { cotent = std::move(text); }
};

}  // namespace qv
