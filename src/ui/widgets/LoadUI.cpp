/*
 * Shows, hides and turns the spinner, by a fixed angle per frame whatever the frame's length; the
 * remainder keeps that angle within one turn.
 */
#include "ui/widgets/LoadUI.h"

#include "ui/widgets/XTimer.h"

namespace qv {
namespace {

constexpr float kDegreesPerFrame = -1.5f;

}  // namespace

void LoadUI::ShowHideView(bool isShow) {
    if (isShow) node().MoveToFront();
    node().SetActive(isShow);
}

void LoadUI::TimerHide(float time) {
    StartRoutine(XTimer::Timing(time, [this] { Hide(); }));
}

void LoadUI::OnFrame() {
    goLoading->SetLocalEuler({0, 0, std::fmod(goLoading->LocalEuler().z + kDegreesPerFrame, 360.f)});
}

}  // namespace qv
