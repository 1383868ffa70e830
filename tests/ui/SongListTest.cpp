/*
 * Checks the song list from its sorting into tabs down to the single card, its locks and its sound
 * preview. The fixture loads a level with 5000 gold saved and opens the list through the start
 * screen's button. Some tests then work through taps and scrolling, while others feed data
 * straight into the lists or into one card. Cards are shared between songs by the recycling
 * scroller, so a card has to be looked up again after scrolling.
 */
#include <gtest/gtest.h>

#include "platform/audio/AudioSource.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/scrolling/RecyclingScroller.h"
#include "shell/state/GameCacheData.h"
#include "support/HeadlessGame.h"
#include "ui/root/InternalUIRootUIPanel.h"
#include "ui/songs/CellViewRow.h"
#include "ui/songs/MultipleCellTypes.h"
#include "ui/songs/NewMusicListUIPanel.h"
#include "ui/spectrum/SongPreview.h"
#include "ui/spectrum/SoundWaveUI.h"

namespace qv {
namespace {

class SongListTest : public testing::Test {
protected:
    void SetUp() override {
        game.WaitForLevel();
        Open();
    }

    void Open() { game.TapWhenReady("InternalStartPlayUIPanel/musicButton"); }
    static NewMusicListUIPanel& Panel() { return *UIRoot().GetNewMusicListUIPanel(); }
    static MultipleCellTypes& Cells() { return *Panel().multipleCellTypes; }
    // Gives the card that is in front at the time of the call; after scrolling, the same song may
    // sit in another card or in none.
    static CellViewRow& FirstCard() { return *Cells().scroller->VisibleCells().front()->Get<CellViewRow>(); }

    static std::vector<int> Ids(const DataList& list) {
        std::vector<int> ids;
        // The cast to a reference throws std::bad_cast if an entry is not a RowData, so a wrong
        // entry cannot pass unnoticed.
        for (const auto& entry : list) ids.push_back(dynamic_cast<const RowData&>(*entry).indexId);
        return ids;
    }

    HeadlessGame game{GameSetup::Undisturbed().With("PlayerGold", 5000)};
};

TEST_F(SongListTest, SortsSongsIntoTabs) {
    using enum LabelType;
    // The recommended list puts the unlocked 901 and 50000 first and then sorts the others by
    // falling order 9, 8, 7, 6. The activity list rises instead: 4, 6, 8. The disabled song 3
    // stays among the recommended but is missing from the New tab. Song 900 is locked and appears
    // nowhere, while the unlocked 901 leads two lists.
    const struct {
        int id, order;
        LabelType label;
        int gold;
        bool unlocked, disabled;
    } cases[] = {{1, 9, Hot, 0, false, false},      {2, 8, Hot, 50, false, false},   {3, 7, New, 50, false, true},
                 {4, 6, None, 50, false, false},    {900, 5, Hot, 0, false, false},  {901, 20, Hot, 0, true, false},
                 {10000, 4, None, 0, false, false}, {10001, 3, New, 0, true, false}, {50000, 2, None, 50, true, false}};
    std::vector<datatable_level> songs;
    for (const auto& [id, order, label, gold, unlocked, disabled] : cases) {
        datatable_level& song = songs.emplace_back();
        song.id = id;
        song.musicPath = std::to_string(id);
        std::tie(song.newSortId, song.labelType, song.gold, song.disable) = std::tie(order, label, gold, disabled);
        GameCacheData::Instance->SetMusicUnlock(song.musicPath, unlocked);
    }
    SongList group;
    // The group holds pointers into the vector, so it is filled only once the vector has stopped
    // growing; an earlier pointer could be left dangling when the vector moves its elements.
    for (const datatable_level& song : songs) group.push_back(&song);
    GameCacheData::Instance->musicInfoDic = {{0, group}};

    Cells().InternalUIInitShow(true);
    EXPECT_EQ(Ids(Cells()._dataNewRecommend), (std::vector{901, 50000, 1, 2, 3, 4}));
    EXPECT_EQ(Ids(Cells()._dataActivites), (std::vector{10000, 4, 2}));
    EXPECT_EQ(Ids(Cells()._dataHot), (std::vector{901, 2, 1}));
    EXPECT_EQ(Ids(Cells()._dataNew), (std::vector{10001}));
    // The table points into local songs, while the game outlives this test body, so the entries
    // must go first.
    GameCacheData::Instance->RemoveMusicInfoDic();
}

TEST_F(SongListTest, KeepsOnlyTheCardsInSightAndRebindsThemWhole) {
    game.TapWhenReady("[Row] #1/collectionButton");
    game.Do("move 270 600");
    // Scrolling down and back hands the same few cards to other songs and then returns the first
    // song to the front.
    for (const int notches : {-40, 40}) {
        game.Do("wheel " + std::to_string(notches));
        game.Wait(2);
        EXPECT_LE(Panel().node().GetAllInTree<CellViewRow>(true).size(), 9u);
        EXPECT_EQ(FirstCard().musicID == "CoffinDanceMeme", notches > 0);
        for (const CellViewRow* card : Panel().node().GetAllInTree<CellViewRow>()) {
            // Only the song collected above has a clear image here. A card that used to show it
            // must get its colour back when it is bound to another song.
            EXPECT_EQ(card->collectionImage->color.a == 0, card->musicID == "CoffinDanceMeme") << card->musicID;
            EXPECT_NE(card->iconImage->sprite, card->IconDefSprite) << card->musicID;
        }
    }

    Cells().MoveTo("NeonWhiskers", false);
    game.Wait(1.2);
    // The target song is brought up by exactly two row heights.
    EXPECT_FLOAT_EQ(Cells().scroller->content->AnchoredPosition().y, 2 * Cells().rowHeight);
}

TEST_F(SongListTest, ShowsStarsCrownsAndTrophies) {
    // The digit is the active group and the nine signs are its marks, three to a group. A value of
    // 4 is 3 + 1, so the second group shows one mark and the stars go dark. The value 10 is beyond
    // the last tier and shows as 0. One card takes all values in turn, so leftovers from the
    // previous value would be seen.
    const std::map<int, std::string> marks{{0, "0 ........."}, {2, "0 **......."}, {3, "0 ***......"},
                                           {4, "1 ...*....."}, {9, "2 ......***"}, {10, "0 ........."}};
    CellViewRow& card = FirstCard();
    for (const auto& [value, expected] : marks) {
        card.StarShow(value);
        std::string shown;
        for (int tier = 0; tier < 3; ++tier) {
            if (card.goStarCrownTrophyList[tier]->IsActive()) shown += std::to_string(tier) + " ";
        }
        for (const Node* star : card.goStarList) shown += star->IsActive() ? '*' : '.';
        EXPECT_EQ(shown, expected) << value;
    }
}

TEST_F(SongListTest, ALockedSongDoesNotStartAndAWithdrawnOneTakesNoPayment) {
    // A copy, so that disabling it below does not change the game's own table.
    datatable_level song = *GameCacheData::Instance->GetMusicInfoItem("MoonMilk");
    CellViewRow& card = FirstCard();
    card.SetData(RowData::MainRowData(song), 0);
    EXPECT_TRUE(card.tokenUnlockButton->IsLive());
    card.PlayButtonClick();

    song.disable = true;
    card.SetData(RowData::MainRowData(song), 0);
    EXPECT_FALSE(card.tokenUnlockButton->IsLive() || card.videoUnlockButton->IsLive());
    // The handlers are called directly although both buttons are dead, so the refusal has to come
    // from the handlers themselves.
    card.TokenUnlockButtonClick(true, song.gold);
    card.PlayVideoAdvertisementClick();
    game.Wait(2);
    EXPECT_EQ(game.Pref("PlayerGold"), 5000);
    EXPECT_EQ(game.State()["song"], "CoffinDanceMeme");
    EXPECT_TRUE(game.OnScreen("NewMusicListUIPanel"));
}

TEST_F(SongListTest, APreviewLoopsWithItsSpectrumUntilTheListCloses) {
    const AudioSource& source = *Panel().preview->mainAudioSource;
    game.TapWhenReady("[Row] #2/musicPlayButton");
    EXPECT_TRUE(game.IsShown("goLoadAniamtor"));
    game.Wait(2);
    EXPECT_FALSE(game.IsShown("goLoadAniamtor"));
    EXPECT_TRUE(source.IsPlaying() && source.loop);
    EXPECT_GT(UIRoot().soundWaveUI->newSoundWaveItem[0]->LocalScale().y, 0);

    Panel().PlayMusicAudioSource("SunbeamNap", nullptr);
    game.Wait(0.5);
    // Only half a second has passed, so this preview began some way into the clip. The one from
    // row 1 starts near its beginning, and row 2 gets its play button back.
    EXPECT_GT(source.time(), 2);
    game.Tap("[Row] #1/musicPlayButton");
    game.Wait(0.5);
    EXPECT_LT(source.time(), 1);
    EXPECT_TRUE(game.IsShown("[Row] #2/musicPlayButton"));

    game.Tap("NewMusicListUIPanel/hideButton");
    game.Wait(0.1);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_FALSE(UIRoot().soundWaveUI);
}

TEST_F(SongListTest, TheChosenSongIsMarkedAndCanStillBePreviewed) {
    game.TapWhenReady("[Row] #2/playButton");
    // Choosing a song loads its level and leaves the list, so the list is opened afresh before the
    // row is examined.
    game.WaitForLevel();
    Open();
    game.Wait(0.5);
    EXPECT_TRUE(game.IsShown("[Row] #2/goSelect"));
    EXPECT_TRUE(game.IsShown("[Row] #2/musicPlayButton"));
}

}  // namespace
}  // namespace qv
