/*
 * Chooses house advertisements by a turn counter and builds them under the first scene. All
 * formats draw from the same Next, so each advertisement moves the rotation on for the others. The
 * banner and the medium rectangle are kept in views_ so that they can be replaced or hidden, while
 * a full-screen one dismisses itself. The native advertisement is remembered between the request
 * for its image and the one for its caption.
 */
#include "hosts/common/services/ads/HouseAds.h"

#include <filesystem>

#include "hosts/common/services/ads/FullScreenAd.h"
#include "platform/core/Content.h"
#include "platform/scene/Scenes.h"
#include "platform/settings/Settings.h"
#include "shell/language/Utilitys.h"
#include "shell/startup/GameManager.h"
#include "shell/state/GameCacheData.h"
#include "shell/tables/AssetUtility.h"
#include "templates/ads/AdLayers.h"
#include "texts/ads.h"

namespace qv {
namespace {

constexpr float kBannerSeconds = 30;
constexpr int kTurnsToACat = 3;
// So that each launch opens with another advertisement.
constexpr int kTurnsALaunch = 7;

HouseAd CatAd(int turn) {
    const auto& cats = GameCacheData::Instance->Roles;
    // The remainder wraps the turn round the list: with five cats, turn 7 shows the one at index
    // 2. With no cats the picture is blank, but there is still an advertisement, so Next can fall
    // back on this.
    const Sprite portrait = cats.empty() ? Sprite() : cats[turn % cats.size()].Head.Get();
    return {portrait, true, Utilitys::GetInfoById(Text::AdCatPitch), Utilitys::GetInfoById(Text::AdCatTitle),
            Utilitys::GetInfoById(Text::AdCatDetail)};
}

// Nothing if the song is withdrawn, or its cover would have to be downloaded.
std::optional<HouseAd> SongAd(int turn) {
    const SongList& songs = GameCacheData::Instance->allMusicInfoItmes;
    if (songs.empty()) return std::nullopt;
    const datatable_level& song = *songs[turn % songs.size()];
    const std::string cover = AssetUtility::GetMusicIconPath(song.headSprite);
    // Checked before the sprite is loaded, so that a missing cover makes Next choose a cat
    // instead.
    if (song.disable || !std::filesystem::exists(Content::Path(cover))) return std::nullopt;
    return HouseAd{Sprite::Load(cover), false, Utilitys::GetInfoById(Text::AdSongPitch), song.musicName, song.artName};
}

}  // namespace

bool HouseAds::HasFill() const { return Settings::Current().ads.enabled; }

// By turns and not by chance: drawing from the game's random numbers would change what the player wins.
HouseAd HouseAds::Next() {
    // The remainder keeps the launch's share between 0 and 6,993, far from overflow, and max turns
    // a negative one into 0, as the turn is used as an index. With a loginTime of 2, the first
    // turn is 14.
    const int turn = turn_++ + kTurnsALaunch * std::max(Vantelo::Kv::GameManager::Instance->loginTime % 1000, 0);
    // Every third turn goes to a cat. Taking those turns off keeps the songs from being skipped:
    // turns 1, 2, 4 and 5 ask for songs 1, 2, 3 and 4.
    const auto song = turn % kTurnsToACat == 0 ? std::nullopt : SongAd(turn - turn / kTurnsToACat);
    // Also reached when the song cannot be shown, so turns 3, 4 and 5 can all give cat 1.
    return song ? *song : CatAd(turn / kTurnsToACat);
}

bool HouseAds::OpenFullScreen(AdKind kind, FullScreenCalls calls) {
    const bool rewarded = kind == AdKind::Rewarded;
    Instantiate([&](Node& root) { root.Add<FullScreenAd>(BuildFullScreenAd(root, Next(), rewarded), calls); },
                &Scenes::First());
    return true;
}

void HouseAds::SetViewShown(AdKind kind, bool shown) {
    // The old view goes in either case, so asking for a view that is already shown replaces it
    // with the next advertisement. RefreshBanner relies on this.
    Dismiss(std::exchange(views_[kind], nullptr));
    if (shown) {
        const auto build = kind == AdKind::Banner ? BuildBannerAd : BuildMediumRectangleAd;
        views_[kind] = Instantiate([&](Node& root) { build(root, Next()); }, &Scenes::First());
    }
    // The two share the bottom of the window.
    if (Node* banner = views_[AdKind::Banner]) banner->SetActive(!views_[AdKind::MediumRectangle]);
}

void HouseAds::SetAutoRefresh(AdKind kind, bool on) {
    if (kind != AdKind::Banner) return;
    // The earlier timer must go first, or two would run side by side and each would renew itself.
    bannerRefresh_.Kill();
    if (on) bannerRefresh_ = Tween::After(this, kBannerSeconds, [this] { RefreshBanner(); });
}

void HouseAds::RefreshBanner() {
    // A banner that is not shown is left alone, but the timer below starts again regardless, so
    // refreshing carries on once there is one.
    if (views_[AdKind::Banner]) SetViewShown(AdKind::Banner, true);
    SetAutoRefresh(AdKind::Banner, true);
}

std::vector<Sprite> HouseAds::NextNativeImages() {
    // Kept so that CaptionNative can put the words that belong to this picture beside it.
    native_ = Next();
    return {native_.picture};
}

void HouseAds::CaptionNative(Node& imageView) {
    // Removes an earlier caption, so that a view used again does not collect several.
    imageView.DestroyChildren();
    Instantiate([this](Node& root) { BuildNativeCaption(root, native_); }, &imageView);
}

}  // namespace qv
