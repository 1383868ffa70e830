// The entries of the song list.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "shell/records/Enums.h"

namespace qv {

struct datatable_level;

// An entry of any kind. The kind decides the height of its cell; only a song has a card.
struct Data {
    virtual ~Data() = default;
};
struct HeaderData : Data {};
struct RoleData : Data {};

using DataList = std::vector<std::shared_ptr<const Data>>;

enum class InitMusicItemType { Home, Settlement };

// A song, with the player's records as they stood when the list was built.
struct RowData : Data {
    RowData(const datatable_level& song, InitMusicItemType kind);

    int indexId;     // The table's `id`, whose band tells the song's kind.
    std::string id;  // The song id.
    std::string musicName;
    std::string authorName;
    int starNumber;
    int scoreNumber;
    LabelType labelType;
    DifficultyType difficultyType;
    MusicUnlockType musicUnlockType;
    bool isGold;      // The price is in gold rather than diamonds.
    int tokenNumber;  // The price; 0 for none.
    std::string iconSprite;
    int ad;  // Not 0: a video unlocks it.
    bool disable;
    InitMusicItemType initMusicItemType;

    static std::shared_ptr<const RowData> MainRowData(const datatable_level& song);
    static std::shared_ptr<const RowData> SettlementRowData(const datatable_level& song);

    static int GetScoreNumber(const std::string& musicId);
    static int GetMusicStarCount(const std::string& id);
    static bool GetIsGold(MusicUnlockType type) { return type == MusicUnlockType::GoldOrAdvertising; }
    static int GetTokenNumber(MusicUnlockType type, int gold) { return GetIsGold(type) ? gold : 0; }
    // Whether the song is unlocked. A free one is stored as unlocked on the spot.
    static bool GetMusicUnlock(const std::string& id, MusicUnlockType type);
};

}  // namespace qv
