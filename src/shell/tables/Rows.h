// The rows of the configuration tables. Each record is named after its table.
#pragma once

#include <string>
#include <vector>

#include "shell/records/Enums.h"

namespace qv {

// One song.
struct datatable_level {
    int id = 0;  // Its band decides the song's kind: see `SongIds`.
    int group = 0;
    std::string musicName;   // The title.
    std::string artName;     // The artist.
    std::string musicPath;   // The song id that preference keys, addresses and analytics use.
    std::string headSprite;  // The name of the cover.
    std::string scene;
    float baseSpeed = 0;
    DifficultyType difficultyType = DifficultyType::None;
    int gold = 0;  // The price; 0 for a free song.
    int ad = 0;    // 1: winning the song before it unlocks this one.
    MusicUnlockType musicUnlockType = MusicUnlockType::None;
    bool builtin = false;
    bool disable = false;  // Withdrawn: never current and never chosen.
    LabelType labelType = LabelType::None;
    int musicType = 0;  // 1: may be the daily challenge.
    int newSortId = 0;  // The order of the song cards.
    int endOrder = 0;
    std::vector<float> speedAdd;  // Each endless pass runs at (1 + its entry) times the speed.
};

// Where the bands of `datatable_level::id` begin. Ordinary songs lie below the first.
namespace SongIds {
inline constexpr int kSpecial = 900;     // Prizes of the card flip.
inline constexpr int kActivity = 10000;  // Event songs.
inline constexpr int kActivityEnd = 20000;
inline constexpr int kLuckySpin = 50000;  // Prizes of the wheel and the calendar.
}  // namespace SongIds

// Neither a prize nor for sale: one of the songs that follow one another.
inline bool IsFreeOrdinary(const datatable_level& song) { return song.id < SongIds::kSpecial && song.gold == 0; }

// One piece of the cat house's furniture, or a floor's seats.
struct cat_house_building {
    int id = 0;
    std::string type;
    int floor = 0;
    int selectableConditions = 0;   // The pieces that must stand on the floor before this one.
    std::vector<int> unlockNumber;  // The price of each variant.
    std::vector<std::string> icon;  // The icon of each variant.
    int floorUnlock = 0;            // The stars that open the floor.
};

// One text in every language.
struct language_table {
    int id = 0;
    std::string English, Chinese, Russian, Vietnamese, Indonesian, Portuguese;
};

}  // namespace qv
