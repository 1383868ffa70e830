/*
 * Copies a song's table entry and the player's records into a row. The records are read from the
 * cache during construction, so GameCacheData::Instance must exist by then, and later changes do
 * not reach the row. The two factories differ only in the kind they give it.
 */
#include "ui/songs/RowData.h"

#include "shell/state/GameCacheData.h"

namespace qv {

// The price survives only for the type GoldOrAdvertising: 300 in the table stays 300 there and
// becomes 0 for other types.
RowData::RowData(const datatable_level& song, InitMusicItemType kind)
    : indexId(song.id),
      id(song.musicPath),
      musicName(song.musicName),
      authorName(song.artName),
      starNumber(GetMusicStarCount(song.musicPath)),
      scoreNumber(GetScoreNumber(song.musicPath)),
      labelType(song.labelType),
      difficultyType(song.difficultyType),
      musicUnlockType(song.musicUnlockType),
      isGold(GetIsGold(song.musicUnlockType)),
      tokenNumber(GetTokenNumber(song.musicUnlockType, song.gold)),
      iconSprite(song.headSprite),
      ad(song.ad),
      disable(song.disable),
      initMusicItemType(kind) {}

std::shared_ptr<const RowData> RowData::MainRowData(const datatable_level& song) {
    return std::make_shared<RowData>(song, InitMusicItemType::Home);
}

std::shared_ptr<const RowData> RowData::SettlementRowData(const datatable_level& song) {
    return std::make_shared<RowData>(song, InitMusicItemType::Settlement);
}

int RowData::GetScoreNumber(const std::string& musicId) { return GameCacheData::Instance->GetMaxScore(musicId); }

int RowData::GetMusicStarCount(const std::string& id) { return GameCacheData::Instance->GetMusicStarCrownCount(id); }

bool RowData::GetMusicUnlock(const std::string& id, MusicUnlockType type) {
    GameCacheData& cache = *GameCacheData::Instance;
    // Skips the write when 1 is already stored. Any value but 0 counts as unlocked below.
    if (type == MusicUnlockType::None && cache.GetMusicUnlock(id) != 1) cache.SetMusicUnlock(id, 1);
    return cache.GetMusicUnlock(id) != 0;
}

}  // namespace qv
