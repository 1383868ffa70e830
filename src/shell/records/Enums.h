// The enums that several features share. Their numbers appear in tables and analytics: never reorder them.
#pragma once

namespace qv {

// How a cat or a board is obtained. `GameNumber` is earned by playing; `Reward` comes from the card flip.
enum class RoleUnlockType {
    None,
    Gold,
    Advertising,
    GameNumber,
    Reward,
    Lottery,
    Login,
    Monopoly,
    PlayDice,
    LuckySpin
};

// The bonus that a cat or a board gives.
enum class AttributeType { None, Gold, Hp };

enum class RoleType { None, New };

// The prize on a card of the card flip. `Helmet` is a board.
enum class RweardType {
    Gold,
    Diamond,
    MusicItem,
    GoldAddDiamond,
    GoldAddMusicItem,
    DiamondAddMusicItem,
    GoldDiamondAddMusicItem,
    Role,
    Helmet,
};

// The prize of a calendar day, an offer, a challenge tier or a dice square. `Diamond` pays gold.
enum class LandRweardType { None, Diamond, Role, Music, Free, DiamondAndRole };

enum class MusicUnlockType { None, Gold, Advertising, GoldOrAdvertising, DiamondOrAdvertising, Diamond };

enum class DifficultyType { None, Difficulty, Expert };

enum class LabelType { None, Hot, New };

// The pop-ups that can open by themselves on the home screen. `Push` is the offer pop-up.
enum class AllAutoUIPanel {
    LoginUIPanel,
    PlayDiceUIPanel,
    DailyRewardUIPanel,
    Push,
    RateUIPanel,
    RoleOnTrialUIPanel,
    LuckyDraw,
};

// The prize in a box of the lucky wheel. `Muisc` is a song.
enum class GoLuckyDrawDataType { Gold, Muisc, Role, GiftBox };

enum class IncreaseOrDecrease { Increase, Decrease };

}  // namespace qv
