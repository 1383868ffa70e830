/*
 * Acts out advertisements according to the current mode. Opening one either refuses, hands over to
 * the house advertisements, or puts up a cover that a timer removes before it calls the game back.
 * The view calls do something only when house advertisements exist, while requests go to the
 * recorder in either case.
 */
#include "hosts/headless/services/ScriptedAds.h"

#include "platform/motion/Tween.h"
#include "platform/scene/Scenes.h"
#include "platform/settings/Settings.h"
#include "templates/ads/HouseAdViews.h"

namespace qv {
namespace {

constexpr float kSecondsShown = 1;
// As some networks do, it tells of the reward so long after the close.
constexpr float kSecondsLate = 0.5f;

}  // namespace

std::optional<ScriptedAds::Mode> ScriptedAds::ModeNamed(std::string_view name) {
    if (name == "ready") return Mode::Ready;
    if (name == "late") return Mode::Late;
    if (name == "skip") return Mode::Skip;
    if (name == "fail") return Mode::Fail;
    if (name == "none") return Mode::None;
    return std::nullopt;
}

ScriptedAds::ScriptedAds(ServiceRecorder& recorder, bool showHouseAds) : recorder_(recorder) {
    if (showHouseAds) house_.emplace();
}

// Fail still claims to have an advertisement, so the game gets as far as opening it and meets the
// failure there.
bool ScriptedAds::HasFill() const { return mode != Mode::None && Settings::Current().ads.enabled; }

bool ScriptedAds::OpenFullScreen(AdKind kind, FullScreenCalls calls) {
    // Tested first, so that this mode refuses the house advertisements as well.
    if (mode == Mode::Fail) return false;
    if (house_) return house_->OpenFullScreen(kind, std::move(calls));
    // Nothing is drawn, but the game beneath must not get the pointer.
    const Ref<Node> cover = Instantiate(BuildAdCover, &Scenes::First());
    // The mode is copied at opening, so a script that changes it while the cover is up affects
    // only the next advertisement.
    Tween::After(cover, kSecondsShown, [this, cover, calls, mode = mode] {
        cover->SetActive(false);
        cover->Destroy();
        // Ready rewards just before the close, one second after opening. Late closes at one second
        // and rewards at 1.5. The other modes that get here close without a reward.
        if (mode == Mode::Ready) calls.rewarded();
        calls.closed();
        if (mode == Mode::Late) Tween::After(this, kSecondsLate, [calls] { calls.rewarded(); }).Unscaled();
    }).Unscaled();
    return true;
}

void ScriptedAds::SetViewShown(AdKind kind, bool shown) {
    if (house_) house_->SetViewShown(kind, shown);
}

void ScriptedAds::SetAutoRefresh(AdKind kind, bool on) {
    if (house_) house_->SetAutoRefresh(kind, on);
}

std::vector<Sprite> ScriptedAds::NextNativeImages() {
    return house_ ? house_->NextNativeImages() : std::vector{Sprite::Load("Art/icons/note.png")};
}

void ScriptedAds::CaptionNative(Node& imageView) {
    if (house_) house_->CaptionNative(imageView);
}

void ScriptedAds::OnRequest(const std::string& name, const Parameters& parameters) {
    recorder_.Write({"ads", name, parameters});
}

}  // namespace qv
