/*
 * Fills one row of the song list and answers its buttons. The row is reused for one song after
 * another, so SetData has to set every part that depends on the song, or the former song's look
 * would remain. The buttons are bound once and work on whatever musicID and _rowData hold when
 * they are pressed. Favourites, unlocks and the selected song live in GameCacheData, and the list
 * panel holds the preview.
 */
#include "ui/songs/CellViewRow.h"

#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "shell/state/GameCacheData.h"
#include "shell/tables/AssetUtility.h"
#include "ui/home/InternalStartPlayUIPanel.h"
#include "ui/root/InternalUIRootUIPanel.h"
#include "ui/root/ScreenHelpers.h"
#include "ui/root/StarTiers.h"
#include "ui/songs/MultipleCellTypes.h"
#include "ui/songs/NewMusicListUIPanel.h"
#include "ui/sound/AudioUIPanel.h"

namespace qv {

void CellViewRow::OnCreate() {
    BindClick(collectionButton, this, &CellViewRow::CollectionButtonClick);
    BindClick(playButton, this, &CellViewRow::PlayButtonClick);
    BindClick(musicPlayButton, this, &CellViewRow::MusicPlayButtonClick);
    BindClick(videoUnlockButton, this, &CellViewRow::PlayVideoAdvertisementClick);
    // Reads the price at the time of the press, so a single binding serves each song that the row
    // later shows.
    BindClick(tokenUnlockButton, this, [this] { TokenUnlockButtonClick(_rowData->isGold, _rowData->tokenNumber); });
}

void CellViewRow::SetData(std::shared_ptr<const Data> data, int index) {
    CellView::SetData(std::move(data), index);
    // The cast throws if the entry is of another kind. The bare pointer stays valid because _data
    // shares ownership of the entry until the next binding.
    _rowData = &dynamic_cast<const RowData&>(*_data);
    musicID = _rowData->id;
    // Notices may still be up from the song that the row showed before.
    SetActive({goTips, goGoldTips}, false);

    UnlockData(_rowData->musicUnlockType);
    musicNameText->text = _rowData->musicName;
    authorNameText->text = _rowData->authorName;
    scoreText->text = std::to_string(_rowData->scoreNumber);
    StarShow(_rowData->starNumber);
    ShowUnlockButtons();
    LabelTypeShow(_rowData->labelType);
    DifficultyTypeShow(_rowData->difficultyType);
    // Called for the icon that it paints; the result is not needed here.
    GetCollection(musicID);
    MusicPlayShow();
    ShowBackground();

    // The default cover goes in first, so the former song's cover does not linger while the new
    // one loads.
    IconImage(IconDefSprite);
    iconHandler.Load(AssetUtility::GetMusicIconPath(_rowData->iconSprite), [this](Sprite cover) { IconImage(cover); });
}

void CellViewRow::UnlockData(MusicUnlockType type) {
    ShowLock(RowData::GetMusicUnlock(musicID, type));
    // ShowLock has just set isUnlock, so this sees the present song's state and not the former
    // one's.
    if (!isUnlock) UIRoot().GetInternalStartUIPanel()->Ads_Show();
}

// Only ever opens the lock. A song that the cache does not report as unlocked keeps the state that
// SetData gave it.
void CellViewRow::UpdateUnlock() {
    if (GameCacheData::Instance->GetMusicUnlock(musicID) == 1) ShowLock(true);
}

void CellViewRow::ShowLock(bool unlocked) {
    isUnlock = unlocked;
    goUnlock->SetActive(unlocked);
    goLcok->SetActive(!unlocked);
}

// A price in tokens takes precedence over the video: with a price of 500 and `ad` at 1 only the
// token button shows. With neither, both buttons stay hidden.
void CellViewRow::ShowUnlockButtons() {
    const bool hasPrice = _rowData->tokenNumber != 0;
    tokenUnlockButton->node().SetActive(IsForSale() && hasPrice);
    videoUnlockButton->node().SetActive(IsForSale() && !hasPrice && _rowData->ad != 0);
    tokenUnlockText->text = std::to_string(_rowData->tokenNumber);
    tokenUnlockImage->sprite = TokenSprite(_rowData->isGold);
}

void CellViewRow::ShowBackground() {
    const int id = _rowData->indexId;
    const bool ordinary = id < SongIds::kSpecial;
    const bool onEventsTab = UIRoot().GetNewMusicListUIPanel()->uIToggleIndex == MultipleCellTypes::kActivities;
    // An ordinary song gets the event look only on the events tab and only if it has a price. Any
    // other song gets it by its id, from kActivity up to but not including kLuckySpin, on
    // whichever tab.
    const bool event =
        ordinary ? onEventsTab && _rowData->tokenNumber != 0 : id >= SongIds::kActivity && id < SongIds::kLuckySpin;
    // Exactly one of the three backgrounds is on.
    goActivitesBg->SetActive(event);
    goBG->SetActive(!event && ordinary);
    goNewBG->SetActive(!event && !ordinary);
}

void CellViewRow::StarShow(int value) {
    // A record beyond the number of icons is shown as 0, not cut down to the highest: with nine
    // icons, 10 lights none.
    StarTiers::Show(goStarCrownTrophyList, goStarList, value <= std::ssize(goStarList) ? value : 0);
}

void CellViewRow::LabelTypeShow(LabelType labelType) {
    goLabelType[0]->SetActive(labelType == LabelType::New);
    goLabelType[1]->SetActive(labelType == LabelType::Hot);
}

void CellViewRow::DifficultyTypeShow(DifficultyType difficultyType) {
    // The enum's values are one ahead of the list, so the value 1 shows entry 0.
    ShowOnly(goDifficultyType, static_cast<int>(difficultyType) - 1);
}

void CellViewRow::IconImage(Sprite sprite) { iconImage->sprite = std::move(sprite); }

bool CellViewRow::GetCollection(const std::string& id) {
    const bool favourite = GameCacheData::Instance->GetMusicCollectionItem(id) != 0;
    // The image stands for a song that is not a favourite: it is opaque then, and fully
    // transparent for a favourite.
    collectionImage->color = Color::White().WithAlpha(favourite ? 0 : 1);
    return favourite;
}

void CellViewRow::CollectionButtonClick() {
    GameCacheData& cache = *GameCacheData::Instance;
    cache.SetMusicCollectionItem(musicID, cache.GetMusicCollectionItem(musicID) == 0 ? 1 : 0);
    // Repaints from the cache, so the icon shows what was really stored.
    GetCollection(musicID);
}

void CellViewRow::MusicPlayButtonClick() {
    // The background music has to pause before the preview starts, or the two would overlap.
    UIRoot().GetAudioUIPanel()->PauseBGAudio();
    UIRoot().GetNewMusicListUIPanel()->PlayMusicAudioSource(musicID, this);
    GameCacheData::Instance->selectedMusicItmeID = musicID;
    UIRoot().GetInternalStartUIPanel()->DataItemUpDate();
    // Comes last because MusicPlayShow hides this animation, and the calls above may refresh the
    // row.
    ShowPlayAnimator();
}

// Brings the row into one of three states: not selected, selected but silent, or previewing. Only
// the last swaps the play button for the playing view.
void CellViewRow::MusicPlayShow() {
    const NewMusicListUIPanel& list = *UIRoot().GetNewMusicListUIPanel();
    const std::string& playMusicNameID = GameCacheData::Instance->selectedMusicItmeID;
    const bool selected = playMusicNameID == musicID;
    // The song that was started from the list is still marked when the list next opens, but nothing plays yet.
    const bool previewing = selected && list.IsPreviewing();
    HidePlayAnimator();
    goSelect->SetActive(selected);
    musicPlayButton->node().SetActive(!previewing);
    goMusicPlay->SetActive(previewing);
    // An empty sprite drops the picture when the row is not previewing.
    PlayMusicRawImage->sprite = previewing ? list.PlayMusicRawImagePosShow() : Sprite();
}

void CellViewRow::ShowPlayAnimator() { goLoadAniamtor->SetActive(true); }

void CellViewRow::HidePlayAnimator() { goLoadAniamtor->SetActive(false); }

}  // namespace qv
