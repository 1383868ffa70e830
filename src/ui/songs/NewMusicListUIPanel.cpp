/*
 * Opens and closes the song list screen, and passes tab choices to the list and preview requests
 * to the shared player. Show goes back to the recommended tab, rebuilds the lists and readies the
 * player; HideButtonClick lets go of the covers and stops the sound.
 */
#include "ui/songs/NewMusicListUIPanel.h"

#include "shell/startup/Launch.h"
#include "shell/state/GameCacheData.h"
#include "ui/home/InternalStartPlayUIPanel.h"
#include "ui/root/InternalUIRootUIPanel.h"
#include "ui/root/ScreenHelpers.h"
#include "ui/songs/CellViewRow.h"
#include "ui/songs/MultipleCellTypes.h"
#include "ui/sound/AudioUIPanel.h"
#include "ui/spectrum/SongPreview.h"
#include "ui/widgets/toggles/UIToggleRoot.h"

namespace qv {

void NewMusicListUIPanel::OnCreate() {
    BindClick(hideButton, this, [this] { HideButtonClick(true); });
    const auto chooseTab = [this](int index) {
        UIToggleRootDataUpdate(index);
        ButtonClickAudio();
    };
    uIToggleRootMusicList->SetToggleSelect({this, chooseTab});
}

void NewMusicListUIPanel::Show() {
    GameCacheData& cache = *GameCacheData::Instance;
    if (Vantelo::Kv::Launch::IsDebug()) cache.DebugAllMusic();
    cache.HideBanner();
    node().SetActive(true);
    ShowRedPoint();
    uIToggleIndex = MultipleCellTypes::kRecommended;
    uIToggleRootMusicList->SetToggleIndex(uIToggleIndex);
    node().MoveToFront();
    multipleCellTypes->InternalUIInitShow(false);
    preview->Open();
}

void NewMusicListUIPanel::ShowRedPoint() {
    GameCacheData& cache = *GameCacheData::Instance;
    const bool onOffer = cache.GetActivitesMusicInfo() != nullptr;
    goRedPoint->SetActive(onOffer);
    // The flag works once: it is zeroed below, so later openings stop here until it is set again.
    // While an event's song is on offer it is left untouched.
    if (onOffer || cache.MusicUnlockRedPoint == 0) return;
    cache.MusicUnlockRedPoint = 0;
    UIRoot().GetInternalStartUIPanel()->HideRedPoint(true);
}

void NewMusicListUIPanel::HideButtonClick(bool isStartUI) {
    GameCacheData& cache = *GameCacheData::Instance;
    if (isStartUI) cache.ShowBanner("AdStart", cache.PlayerPlayMusicID());
    // Each card holds its cover in a slot of its own, so they are released one by one.
    for (CellViewRow* card : node().GetAllInTree<CellViewRow>(true)) card->Release();
    node().SetActive(false);
    // StartSong sets this again after its call, so the clearing must stay inside this method.
    cache.selectedMusicItmeID.clear();
    previewing_ = false;
    preview->Close();
    if (isStartUI) UIRoot().GetAudioUIPanel()->PlayPauseAudio();
}

void NewMusicListUIPanel::UIToggleRootDataUpdate(int index) {
    uIToggleIndex = index;
    multipleCellTypes->UpdateItemData(index);
}

void NewMusicListUIPanel::PlayMusicAudioSource(const std::string& id, Ref<CellViewRow> cellViewRow) {
    // Set on the request and not on the load, and kept until HideButtonClick.
    previewing_ = true;
    preview->Play(id, [cellViewRow] {
        // The load may finish much later, so the card is checked before it is told.
        if (cellViewRow) cellViewRow->HidePlayAnimator();
    });
}

Sprite NewMusicListUIPanel::PlayMusicRawImagePosShow() const { return preview->texture2D; }

}  // namespace qv
