/*
 * Runs the song rules on small catalogues written as a name, an id and a few trait letters.
 * Catalogue() turns them into table rows, stores the unlocks and lets InitData() build the song
 * lists, after which a test sets up the current song, asks a picker and compares. The id matters
 * as much as the traits, because it places a song among the ordinary, special, event or wheel
 * songs.
 */
#include <gmock/gmock.h>

#include "shell/tables/DataCfg.h"
#include "support/StateFixture.h"

namespace qv {
namespace {

using testing::ElementsAre;
using Names = std::set<std::string>;

class SongRules : public StateFixture {
protected:
    // A song is its name, its id and any of: u unlocked, a unlocked by a win, g priced, x disabled, c for the
    // challenge.
    struct Song {
        std::string name;
        int id;
        std::string traits;
    };

    // Empties the table first, so one test can go through several catalogues. The group follows
    // from the id: 1 for odd, 0 for even.
    void Catalogue(const std::vector<Song>& songs) {
        Prefs::Close();
        DataCfg::datatable_levels = {};
        for (const Song& song : songs) {
            const auto has = [&](char trait) { return song.traits.find(trait) != std::string::npos; };
            DataCfg::datatable_levels.Set(
                song.id, {.id = song.id,
                          .group = song.id % 2,
                          .musicPath = song.name,
                          .difficultyType = has('c') ? DifficultyType::Expert : DifficultyType::None,
                          .gold = has('g') ? 500 : 0,
                          .ad = has('a'),
                          .musicUnlockType = has('a') ? MusicUnlockType::Advertising : MusicUnlockType::None,
                          .disable = has('x'),
                          .musicType = has('c')});
            data.SetMusicUnlock(song.name, has('u'));
        }
        data.GuideMusicName = "A";
        data.InitData();
    }

    static std::vector<int> Ids(const SongList& songs) {
        std::vector<int> ids;
        for (const auto* song : songs) ids.push_back(song->id);
        return ids;
    }

    Names Picks(auto picker) {
        return Outcomes([&] { return std::invoke(picker, data); }, &datatable_level::musicPath);
    }
};

TEST_F(SongRules, PrizeSongsLeadTheCatalogueAndTheTablesFirstRowWinsAnId) {
    Catalogue({{"B", 12}, {"C", 950}, {"A", 5}, {"D", 20000}, {"B", 7}});
    EXPECT_THAT(Ids(data.allMusicInfoItmes), ElementsAre(950, 20000, 5, 7, 12));
    // at() counts positions, not group numbers: 5 and 7 are odd and so in group 1, yet they stand
    // at 0.
    EXPECT_THAT(Ids(data.musicInfoDic.at(0).second), ElementsAre(5, 7));
    EXPECT_THAT(Ids(data.musicInfoDic.at(1).second), ElementsAre(12, 950, 20000));
    // Both 12 and 7 are named "B"; the row set first is the one found, not the lower id.
    EXPECT_EQ(data.GetMusicInfo("B")->id, 12);
}

TEST_F(SongRules, AskingForAMissingOrDisabledSongMakesTheGuideSongCurrent) {
    Catalogue({{"A", 1}, {"B", 2}, {"C", 3, "x"}});
    for (const char* asked : {"C", "Z"}) {
        data.SetPlayMusic("B");
        EXPECT_EQ(data.GetMusicInfo(asked)->musicPath, "A");
        EXPECT_TRUE(data.isMusicDisable);
        EXPECT_EQ(Prefs::GetString("PlayerPlayMusicID_"), "A");
    }
}

TEST_F(SongRules, TheSongAfterAWin) {
    // The walk from the current song skips a locked one unless a win may unlock it, so in the
    // first row "A" passes "B" and lands on "C". If the walk runs out it returns to "A", as in the
    // third, where "B" stays locked. When the current song is already the last, the search for one
    // to unlock starts over from the front, which gives "B" in the fourth.
    const struct {
        const char* what;
        std::vector<Song> songs;
        std::string current, next;
        bool unlocks;
    } cases[] = {
        {"the next unlocked", {{"A", 1, "u"}, {"B", 2}, {"C", 3, "u"}, {"D", 4, "a"}}, "A", "C", false},
        {"unlocked by the win", {{"A", 1, "u"}, {"B", 2, "u"}, {"C", 3, "a"}}, "B", "C", true},
        {"the walk reaches the end", {{"A", 1, "u"}, {"B", 2, "a"}, {"C", 3, "u"}, {"D", 4}}, "C", "A", false},
        {"after the last", {{"A", 1, "u"}, {"B", 2, "a"}, {"C", 3, "u"}}, "C", "B", true},
        {"after the last, none to unlock", {{"A", 1, "u"}, {"B", 2}, {"C", 3, "u"}}, "C", "A", false},
        {"never paid or disabled", {{"A", 1, "u"}, {"B", 2, "ag"}, {"C", 3, "ax"}, {"D", 4, "a"}}, "A", "D", true},
        {"after a prize song", {{"A", 1}, {"B", 2, "a"}, {"S", 950, "u"}}, "S", "A", false},
        {"no ordinary song at all", {{"A", 1, "x"}, {"B", 2, "g"}}, "A", "A", false},
    };
    for (const auto& [what, songs, current, next, unlocks] : cases) {
        SCOPED_TRACE(what);
        Catalogue(songs);
        data.SetPlayMusic(current);
        data.NextMusicInfo();
        EXPECT_EQ(data.nextPlayMusicInfoItemID, next);
        EXPECT_EQ(data.MusicUnlockRedPoint, unlocks);
        EXPECT_TRUE(!unlocks || data.GetNextMusicIsUnlock());
    }
}

TEST_F(SongRules, APaidSongLeadsBackToTheOrdinaryOneAndAFullCollectionToAnySong) {
    Catalogue({{"A", 1, "u"}, {"B", 2, "u"}, {"C", 3, "u"}, {"P", 4, "ug"}});
    const auto next = [&] {
        data.NextMusicInfo();
        return data.GetNextMusicInfo();
    };
    // With everything unlocked the choice is random among the ordinary songs, and the paid "P"
    // stays out though it is owned.
    EXPECT_EQ(Outcomes(next, &datatable_level::musicPath), Names({"A", "B", "C"}));

    // Leaving the paid song leads to the name kept here, while "P" goes down as the last one
    // played.
    data.GetNextOrdinaryMusic = "C";
    data.SetPlayMusic("P");
    data.NextMusicInfo();
    data.SetNextMusicInfo();
    EXPECT_EQ(data.PlayerPlayMusicID(), "C");
    EXPECT_EQ(data.LastNameID, "P");
    EXPECT_EQ(data.LatelyLevelId(), "P");
}

TEST_F(SongRules, EachPickerKeepsToItsBandAndOffersNoDisabledSong) {
    // Several ids sit at the edges of the bands: 899 is still an ordinary song, 900 and 9999 are
    // special, 19999 is an event song and 49999 goes to no picker asked here. Beside them stand
    // disabled or already won songs that a picker must pass over.
    Catalogue({{"A", 1, "u"},
               {"off", 2, "xc"},
               {"paid off", 3, "xg"},
               {"paid", 4, "gc"},
               {"free", 899},
               {"s", 900},
               {"s off", 901, "x"},
               {"s won", 902, "u"},
               {"s last", 9999},
               {"e off", 10000, "x"},
               {"event", 19999},
               {"none", 49999},
               {"w off", 50000, "x"},
               {"calendar", 50001},
               {"wheel", 50002}});
    // A song promised by the calendar is kept from the wheel, which leaves 50002.
    data.landRewards = {{.FourDay = {.musicName = "calendar"}}};
    EXPECT_THAT(Ids(data.GetSpecialMusicInfos()), ElementsAre(900, 9999));
    EXPECT_EQ(data.GetActivitesMusicInfo()->musicPath, "paid");
    EXPECT_EQ(data.GetIntermalStartActivitesMusicInfo()->musicPath, "event");
    EXPECT_EQ(data.GetLuckySpinMusic()->musicPath, "wheel");
    EXPECT_EQ(Picks(&GameCacheData::GetRandomNotUnlockedMusic), Names({"free"}));
    // Of the two challenge songs, "off" is disabled and "paid" has a price, so nothing is left.
    EXPECT_EQ(data.GetChallengeLevel(), nullptr);

    data.SetMusicUnlock("free", 1);
    EXPECT_FALSE(data.GetMusicCount());
    EXPECT_EQ(data.GetRandomNotUnlockedMusic(), nullptr);
}

TEST_F(SongRules, AnOfferIsNeverTheSameTwiceRunning) {
    Catalogue({{"A", 1}, {"B", 2}});
    for (int i = 0; i < 20; ++i) EXPECT_NE(data.GetRandomNotUnlockedMusic(), data.GetRandomNotUnlockedMusic());
}

TEST_F(SongRules, TheChallengePrefersLockedSongsAndOtherwiseAvoidsTheCurrentOne) {
    Catalogue({{"A", 1, "uc"}, {"B", 2, "uc"}, {"C", 3, "c"}, {"S", 900, "c"}});
    // "S" is locked too, but its id of 900 puts it outside the ordinary songs.
    EXPECT_EQ(Picks(&GameCacheData::GetChallengeLevel), Names({"C"}));
    data.SetMusicUnlock("C", 1);
    EXPECT_EQ(Picks(&GameCacheData::GetChallengeLevel), Names({"B", "C"}));
}

TEST_F(SongRules, TheChallengeIsNeverTheCurrentSongNorADisabledOne) {
    Catalogue({{"A", 1, "uc"}, {"B", 2, "u"}, {"C", 3, "ucx"}, {"D", 4, "cx"}});
    // "A" is both the current song and the one enabled challenge song, so the answer is null, not
    // a repeat.
    EXPECT_EQ(data.GetChallengeLevel(), nullptr);
    data.SetPlayMusic("B");
    EXPECT_EQ(Picks(&GameCacheData::GetChallengeLevel), Names({"A"}));
}

TEST_F(SongRules, TheGuidesEndUnlocksTheFreeSongsAndNamesTheNextOne) {
    Catalogue({{"A", 1}, {"B", 2, "x"}, {"C", 3}, {"D", 4, "a"}});
    data.UnlockAllMusic();
    EXPECT_EQ(data.GetMusicUnlock("C"), 1);
    EXPECT_EQ(data.GetMusicUnlock("D"), 0);
    data.SetGuideNextMusic();
    EXPECT_EQ(data.GetGuideNextMusic, "C");
    // "D" is the last song, so the search wraps round to "A".
    data.SetPlayMusic("D");
    data.SetGuideNextMusic();
    EXPECT_EQ(data.GetGuideNextMusic, "A");
}

TEST_F(SongRules, StarsOnlyRiseAndAreCountedOverTheCatalogue) {
    Catalogue({{"A", 1}, {"B", 2}, {"C", 3}});
    // The gain is the rise over the stored best: 1 to 7 gives 6, while 2 after 7 gives 0 and
    // leaves 7 stored.
    for (const auto& [stars, gain] : {std::pair{1, 1}, {7, 6}, {2, 0}}) {
        data.SetMusicStarCrownCount("A", stars);
        EXPECT_EQ(data.starCrownCount, gain);
    }
    data.SetMusicStarCrownCount("B", 2);
    EXPECT_EQ(data.GetSumStarNumber(), 9);
    EXPECT_EQ(data.GetStarNumber(), 3);
    for (const auto& [progress, stars] : {std::pair{0.29f, 0}, {0.3f, 1}, {0.65f, 2}, {0.99f, 2}, {1.f, 3}, {2.f, 3}}) {
        EXPECT_EQ(data.StarsForProgress(progress), stars) << progress;
    }
}

}  // namespace
}  // namespace qv
