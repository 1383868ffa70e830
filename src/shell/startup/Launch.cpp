/*
 * Takes the launch scene through start-up and measures each stay in the foreground. `OnCreate`
 * stamps `dtIn`, and `Init` waits for the end of the frame because it calls into another
 * component. Pausing and quitting both end in `LeaveEvent`, which counts its duration from `dtIn`.
 */
#include "shell/startup/Launch.h"

#include "platform/core/Input.h"
#include "platform/core/Screen.h"
#include "platform/scene/Routine.h"
#include "services/analytics/AnalyticsUtility.h"
#include "shell/language/Utilitys.h"
#include "shell/startup/GameManager.h"
#include "shell/state/StoredRanges.h"

namespace qv::Vantelo::Kv {

void Launch::OnCreate() {
    if (!Instance) Instance = this;
    dtIn = Clock::Now();
    Stored::ForgetImpossibleNumbers();
}

void Launch::OnStart() { StartRoutine(InitAtEndOfFrame()); }

// By then every other component of the launch scene has started.
Routine Launch::InitAtEndOfFrame() {
    co_await EndOfFrame();
    Init();
}

void Launch::Init() {
    AnalyticsUtility::StartManually();
    Input::SetMultiTouchEnabled(false);
    Screen::SetTargetFrameRate(Screen::RefreshRate());
    Utilitys::Init();
    GameManager::Instance->Init();
}

void Launch::OnPause(bool paused) {
    if (paused) {
        if (!InAD) LeaveEvent();
    } else if (InAD) {
        // Cleared on the resume, so one advertisement excuses one pause; `dtIn` stays, and the
        // stay counts on.
        InAD = false;
    } else {
        dtIn = Clock::Now();
    }
}

void Launch::OnQuit() { LeaveEvent(); }

}  // namespace qv::Vantelo::Kv
