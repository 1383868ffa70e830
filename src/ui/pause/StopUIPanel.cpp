/*
 * Pauses the run while the panel is up and carries out the player's choice. Show takes its own
 * copy of the run's data, pauses the controller and stops the play clock, and Hide undoes the
 * pause and the stop. A confirmed quit goes from YesButtonCilck through an interstitial to Yes,
 * which hands the copy to RunEnding::GiveUp.
 */
#include "ui/pause/StopUIPanel.h"

#include "platform/widgets/Button.h"
#include "services/ads/AdvertisingVideoController.h"
#include "shell/state/GameCacheData.h"
#include "ui/hud/InternalUIController.h"
#include "ui/root/InternalUIRootUIPanel.h"
#include "ui/root/RunEnding.h"
#include "ui/root/ScreenHelpers.h"

namespace qv {

void StopUIPanel::OnStart() {
    // Once the quit is confirmed, nothing else on the panel may be chosen while its interstitial is on the way.
    const auto bind = [this](Button* button, void (StopUIPanel::*handler)()) {
        BindClick(button, this, [this, handler] {
            if (!quitting_) (this->*handler)();
        });
    };
    bind(resumrButton, &StopUIPanel::ResumrButtonCilck);
    bind(quitButton, &StopUIPanel::QuitButtonCilck);
    bind(noButton, &StopUIPanel::NoButtonCilck);
    bind(yesButton, &StopUIPanel::YesButtonCilck);
}

void StopUIPanel::Show(const BaseGameController::GameData& run, bool isForce) {
    GameCacheData& cache = *GameCacheData::Instance;
    gameData = run;
    // The panel can be shown again after an earlier quit, and its buttons would otherwise stay
    // dead.
    quitting_ = false;
    quitButton->node().SetActive(!isForce);
    ShowConfirmation(false);
    cache.ShowBanner("AdPause", cache.PlayerPlayMusicID());
    node().SetActive(true);
    node().MoveToFront();
    BaseGameController::theCtrl->Pause(true);
    UIRoot().GetInternalUIController()->isStop = true;
}

void StopUIPanel::Hide() {
    GameCacheData::Instance->HideBanner();
    node().SetActive(false);
    BaseGameController::theCtrl->Pause(false);
    UIRoot().GetInternalUIController()->isStop = false;
}

void StopUIPanel::ShowConfirmation(bool confirming) {
    goStopWindow->SetActive(!confirming);
    goPromptWindow->SetActive(confirming);
}

void StopUIPanel::ResumrButtonCilck() {
    Hide();
    BaseGameController::theCtrl->MuiscStop = false;
}

void StopUIPanel::QuitButtonCilck() { ShowConfirmation(true); }

void StopUIPanel::NoButtonCilck() { ShowConfirmation(false); }

void StopUIPanel::YesButtonCilck() {
    quitting_ = true;
    // With this off IsRunUnderWay is false, so neither the pause button nor a loss of focus can
    // open the panel again while the interstitial is on its way.
    BaseGameController::theCtrl->Running = false;
    AdvertisingVideoController::Instance->PlayInsetScreenAdvertising(
        InterstitialADScene::Stop_Return_Settle, RunEnding::InterstitialName(gameData), {this, [this] { Yes(); }});
}

void StopUIPanel::Yes() {
    // Hide is not used here, as it would also unpause the run and restart its clock.
    node().SetActive(false);
    GameCacheData::Instance->HideBanner();
    RunEnding::GiveUp(gameData);
}

}  // namespace qv
