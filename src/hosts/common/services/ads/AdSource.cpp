/*
 * Runs the course of a full-screen advertisement for any source, which itself only has to open it
 * and make the two calls. The listener hears of the display, then of the payment if there is one,
 * and of the close at the end; if opening fails, it hears only that.
 */
#include "hosts/common/services/ads/AdSource.h"

#include <array>

#include "platform/Engine.h"
#include "platform/widgets/Sprite.h"

namespace qv {

std::string FormatName(AdKind kind) {
    constexpr std::array kNames{"REWARDED", "INTER", "APPOPEN", "BANNER", "MREC", "NATIVE"};
    return kNames.at(static_cast<size_t>(kind));
}

std::vector<Sprite> AdSource::NextNativeImages() { return {}; }

void AdSource::Present(const AdUnit& unit, const AdListener& listener) {
    const Callback<> hidden = listener.hidden;
    // Only a rewarded unit passes its reward callback on; for other kinds it is empty.
    const FullScreenCalls calls{.rewarded = unit.kind == AdKind::Rewarded ? listener.rewarded : nullptr,
                                .closed = {this, [hidden] {
                                               // The game is uncovered first, so that it is no
                                               // longer paused when it hears of the close.
                                               Engine::SetCovered(false);
                                               hidden();
                                           }}};
    Defer({this, [this, unit, listener, calls] {
               if (!OpenFullScreen(unit.kind, calls)) return listener.displayFailed();
               listener.displayed();
               Pay(unit, listener.paid);
               Engine::SetCovered(true);
           }});
}

void AdSource::Pay(const AdUnit& unit, const Callback<Impression>& paid) const {
    if (const auto revenue = Revenue()) AnswerLater(paid, {*revenue, FormatName(unit.kind), "Local", unit.id, "exact"});
}

}  // namespace qv
