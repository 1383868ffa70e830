// The current song, the song that follows it, and the pickers of prize songs.
#include <algorithm>

#include "services/analytics/AnalyticsUtility.h"
#include "shell/startup/GameManager.h"
#include "shell/state/GameCacheData.h"
#include "shell/state/Pick.h"

namespace qv {
namespace {

constexpr const char* kCurrentSongKey = "PlayerPlayMusicID_";

bool IsActivity(const datatable_level& song) {
    // The range is half-open: kActivityEnd itself is no longer an activity song.
    return song.id >= SongIds::kActivity && song.id < SongIds::kActivityEnd;
}

bool SuitsChallenge(const datatable_level& song) {
    return IsFreeOrdinary(song) && song.difficultyType > DifficultyType::None && song.musicType == 1;
}

const datatable_level* LowestId(const SongList& songs) {
    return songs.empty() ? nullptr : std::ranges::min(songs, {}, &datatable_level::id);
}

// A song that is not in the list counts as its first.
std::size_t PlaceAfter(const SongList& songs, const std::string& id) {
    // A song at index 2 gives 3. The last song gives the size of the list, so callers must compare
    // the result with the size before they index.
    const auto found = std::ranges::find(songs, id, &datatable_level::musicPath);
    return found == songs.end() ? 1 : found - songs.begin() + 1;
}

}  // namespace

SongList GameCacheData::Songs(const std::function<bool(const datatable_level&)>& test) const {
    // Only the list of pointers is copied, so the catalogue itself stays whole. The songs keep
    // their catalogue order, and disabled ones are dropped whatever the test says.
    SongList songs = allMusicInfoItmes;
    std::erase_if(songs, [&](const auto* song) { return song->disable || !test(*song); });
    return songs;
}

std::string GameCacheData::PlayerPlayMusicID() {
    return MusicInfoHandle(Prefs::GetString(kCurrentSongKey, GuideMusicName));
}

std::string GameCacheData::MusicInfoHandle(const std::string& name) {
    // Without a catalogue no name can be judged, so it is passed through and isMusicDisable keeps
    // its former value.
    if (allMusicInfoDic.empty()) return name;
    const auto found = allMusicInfoDic.find(name);
    // A name that the catalogue lacks counts as disabled. The flag speaks of the name that was
    // asked for, not of the song that is returned in its place.
    isMusicDisable = found == allMusicInfoDic.end() || found->second->disable;
    if (!isMusicDisable) return name;
    // This resets the stored current song whichever name was asked about, so even a lookup through
    // GetMusicInfo can change what is played next.
    Prefs::SetString(kCurrentSongKey, GuideMusicName);
    return GuideMusicName;
}

const datatable_level* GameCacheData::GetMusicInfo(const std::string& name) {
    const auto found = allMusicInfoDic.find(MusicInfoHandle(name));
    return found == allMusicInfoDic.end() ? nullptr : found->second;
}

const datatable_level* GameCacheData::GetPlayMusicInfoItem() {
    return GetMusicInfo(Prefs::GetString(kCurrentSongKey, GuideMusicName));
}

const datatable_level* GameCacheData::GetMusicInfoItem(const std::string& id) const {
    // Unlike GetMusicInfo, this has no fallback and stores nothing: it finds disabled songs too,
    // and answers null for an unknown name.
    const auto found = std::ranges::find(allMusicInfoItmes, id, &datatable_level::musicPath);
    return found == allMusicInfoItmes.end() ? nullptr : *found;
}

bool GameCacheData::IsOrdinaryDifficulty(const std::string& id) const {
    const datatable_level* song = GetMusicInfoItem(id);
    return song && song->difficultyType == DifficultyType::None;
}

std::string GameCacheData::LatelyLevelId() {
    // The stored text "null" means that no level has been recorded yet, and then the current song
    // answers.
    return latelyLevelId_ == "null" ? PlayerPlayMusicID() : latelyLevelId_.Get();
}

void GameCacheData::SetPlayMusic(const std::string& nameId) {
    // Must come before the new name is stored, or LastNameID would hold the new song instead of
    // the one being left.
    SetLastMusicID();
    Prefs::SetString(kCurrentSongKey, nameId);
    starCrownCount = 0;
}

void GameCacheData::SetLastMusicID() { LastNameID = PlayerPlayMusicID(); }

void GameCacheData::SetNextMusicInfo(const std::string& name) {
    // The song being left is recorded before SetPlayMusic replaces it. An empty name means the
    // song that NextMusicInfo or SetChallengeLevelMextMusic has lined up.
    latelyLevelId_ = PlayerPlayMusicID();
    SetPlayMusic(name.empty() ? nextPlayMusicInfoItemID : name);
}

void GameCacheData::NextMusicInfo() { nextPlayMusicInfoItemID = SongAfter(PlayerPlayMusicID()); }

std::string GameCacheData::SongAfter(const std::string& current) {
    // A song outside the free ordinary ones has no place in the walk below, so the stored
    // GetNextOrdinaryMusic says where to go on. Its value "-1" stands for none.
    if (const datatable_level* song = GetMusicInfoItem(current); song && !IsFreeOrdinary(*song)) {
        return GetNextOrdinaryMusic == "-1" ? GuideMusicName : GetNextOrdinaryMusic.Get();
    }
    const SongList songs = Songs(IsFreeOrdinary);
    if (songs.empty()) return GuideMusicName;
    // With no free song left to unlock, the order no longer matters and any of them may come, the
    // current one included.
    if (!GetMusicCount()) return Pick::Any(songs)->musicPath;

    // After the last song, the walk begins again and stops only for one that it can unlock.
    const std::size_t start = PlaceAfter(songs, current);
    // Of five songs, the one at index 1 starts the walk at 2. The one at index 4 gives 5, so the
    // walk wraps to 0 and passes over unlocked songs.
    const bool wraps = start >= songs.size();
    for (std::size_t place = wraps ? 0 : start; place < songs.size(); ++place) {
        const datatable_level& song = *songs[place];
        if (!IsLocked(song) && !wraps) return song.musicPath;
        if (IsLocked(song) && song.ad == 1) {
            // Finding the next song can therefore change stored state: the song is unlocked here,
            // before it is played. Locked songs whose `ad` is not 1 are passed over.
            UnlockAfterWin(song.musicPath);
            return song.musicPath;
        }
    }
    // Reached when the walk found nothing, which can happen without a wrap too: all songs after
    // the current one may be locked with an `ad` other than 1.
    return songs.front()->musicPath;
}

void GameCacheData::UnlockAfterWin(const std::string& id) {
    SetMusicUnlock(id, 1);
    AnalyticsUtility::Unclock_Suc(id, "WinNext", 2, Vantelo::Kv::GameManager::IsInstallDay());
    MusicUnlockRedPoint = 1;
}

// LastNameID is the song that was current before the last SetPlayMusic, so the player returns to
// it afterwards.
void GameCacheData::SetChallengeLevelMextMusic() { nextPlayMusicInfoItemID = LastNameID; }

const datatable_level* GameCacheData::GetNextMusicInfo() { return GetMusicInfo(nextPlayMusicInfoItemID); }

bool GameCacheData::GetNextMusicIsUnlock() const { return GetMusicUnlock(nextPlayMusicInfoItemID) == 1; }

void GameCacheData::SetGuideNextMusic() {
    // The test lets everything through, but Songs still drops the disabled ones. After the last
    // song comes the tutorial's.
    const SongList songs = Songs([](const auto&) { return true; });
    const std::size_t place = PlaceAfter(songs, PlayerPlayMusicID());
    GetGuideNextMusic = place < songs.size() ? songs[place]->musicPath : GuideMusicName;
}

SongList GameCacheData::GetSpecialMusicInfos() const {
    return Songs([this](const auto& song) {
        return IsLocked(song) && song.id >= SongIds::kSpecial && song.id < SongIds::kActivity;
    });
}

const datatable_level* GameCacheData::GetActivitesMusicInfo() const {
    return LowestId(Songs([this](const auto& song) {
        // Activity songs qualify whatever their price, but songs with lower ids only if they cost
        // gold. The lowest id wins, and the answer is null when none is locked.
        return IsLocked(song) && (IsActivity(song) || (song.id < SongIds::kActivity && song.gold != 0));
    }));
}

const datatable_level* GameCacheData::GetIntermalStartActivitesMusicInfo() const {
    return LowestId(Songs([this](const auto& song) { return IsLocked(song) && IsActivity(song); }));
}

const datatable_level* GameCacheData::GetLuckySpinMusic() const {
    // The song of the first week's fourth day is kept off the wheel, so that the wheel does not
    // give away the calendar's prize.
    const std::string calendarPrize = landRewards.empty() ? "" : landRewards.front().FourDay.musicName;
    return LowestId(Songs([&](const auto& song) {
        return IsLocked(song) && song.id >= SongIds::kLuckySpin && song.musicPath != calendarPrize;
    }));
}

const datatable_level* GameCacheData::GetMusicInifo() const {
    return Pick::Any(Songs([this](const auto& song) { return IsLocked(song); }));
}

SongList GameCacheData::LockedFreeSongs() const {
    return Songs([this](const auto& song) { return IsLocked(song) && IsFreeOrdinary(song); });
}

bool GameCacheData::GetMusicCount() const { return !LockedFreeSongs().empty(); }

const datatable_level* GameCacheData::GetRandomNotUnlockedMusic() {
    const SongList songs = LockedFreeSongs();
    // With one song or none there is nothing to choose, and pushMusicData keeps its former value.
    // Otherwise Another avoids the song picked last time.
    if (songs.size() < 2) return Pick::First(songs);
    return pushMusicData = Pick::Another(songs, pushMusicData);
}

const datatable_level* GameCacheData::GetChallengeLevel() {
    // Locked songs come first. Only when none suits is an unlocked one taken, and then never the
    // current song, so the answer is null if that is the only one that suits.
    const SongList locked = Songs([this](const auto& song) { return SuitsChallenge(song) && IsLocked(song); });
    if (!locked.empty()) return Pick::Any(locked);
    SongList played = Songs(SuitsChallenge);
    std::erase(played, GetPlayMusicInfoItem());
    return Pick::Any(played);
}

void GameCacheData::UnlockAllMusic() {
    // The tutorial song's own flag tells that this has been done. That relies on its
    // musicUnlockType being None, since the loop sets the flag only for such songs.
    if (GetMusicUnlock(GuideMusicName) != 0) return;
    for (const datatable_level* song : allMusicInfoItmes) {
        if (song->musicUnlockType == MusicUnlockType::None) SetMusicUnlock(song->musicPath, 1);
    }
}

void GameCacheData::DebugAllMusic() {
    for (const datatable_level* song : allMusicInfoItmes) SetMusicUnlock(song->musicPath, 1);
}

}  // namespace qv
