/*
 * Resets the run display, times the run and handles pausing, giving up and loss of focus. The
 * controller must come in through Init first, since the buttons and OnFocus ask IsRunUnderWay,
 * which is false without it. Pausing passes the run's data to StopUIPanel, which sets isStop, so
 * the play clock halts with the panel. The return button skips that panel and goes behind the
 * loading screen to RunEnding::GiveUp.
 */
#include "ui/hud/InternalUIController.h"

#include "features/wheel/GoLuckyDraw.h"
#include "platform/core/Time.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "run/controller/GameControllerForRuntime.h"
#include "run/view/PortalMask.h"
#include "run/view/ThemeController.h"
#include "shell/loading/LoadingUIPanel.h"
#include "shell/startup/Launch.h"
#include "shell/state/GameCacheData.h"
#include "ui/home/InternalStartPlayUIPanel.h"
#include "ui/hud/ProgressScoreUIPanel.h"
#include "ui/pause/StopUIPanel.h"
#include "ui/root/InternalUIRootUIPanel.h"
#include "ui/root/RunEnding.h"
#include "ui/root/ScreenHelpers.h"
#include "ui/widgets/LoadUI.h"

namespace qv {

using Vantelo::Kv::Launch;
using Vantelo::Kv::LoadingUIPanel;

void InternalUIController::OnStart() {
    BindClick(stopButton, this, &InternalUIController::StopButtonClick);
    BindClick(returnButton, this, &InternalUIController::ReturnButtonClick);
}

void InternalUIController::Init(Ref<GameControllerForRuntime> controller, bool isDeath) {
    gameControllerForRuntime = controller;
    themeController = controller->themeController;
    startPlayUIPanel = UIRoot().GetInternalStartUIPanel();
    startPlayUIPanel->Init(*GameCacheData::Instance->GetPlayMusicInfoItem(), isDeath);
    numberHp = 0;
    progressScoreUIPanel->ScoreInit(0);
    Show();
    progressScoreUIPanel->ProgressUpDate(0);
    InitSkillData();
}

void InternalUIController::Show() {
    ShowHideCoins(false);
    coins_.Set(goCoinsText, 0);
    ShowHideLoad(false);
    missTimes = 0;
    timeNumber = 0;
    progressScoreUIPanel->DefaultPhase();
    node().SetActive(true);
    StopButtonHide(false);
    isInvincible = false;
    numberInvincibleTime = 0;
    portalMask->Init();
}

void InternalUIController::Hide() {
    HpHide();
    InitInternalUIAnimator();
    ClearHearts();
    node().SetActive(false);
}

void InternalUIController::OnFrame() {
    // Runs ahead of the isStop test, so the countdown does not depend on the play clock being on.
    if (isInvincible) CountDownInvincibility();
    if (isStop) return;
    timeNumber += Time::Delta();
    duration = static_cast<int>(std::ceil(timeNumber));
}

void InternalUIController::StopButtonHide(bool isShow) {
    // The button also has a scale, set to 0 by HpHide and to 1 by ShowHeartsAndReturn, and is seen
    // only when it is both active and scaled up. stopButton is not touched.
    returnButton->node().SetActive(isShow && GameCacheData::Instance->ExternalGuide != 0);
}

void InternalUIController::StartShowHide(bool isShow) {
    // Scaling to 0 hides the bar but leaves its node's active state alone, so its markers can
    // still take animator states.
    progressScoreUIPanel->node().SetLocalScale(isShow ? 1 : 0);
    ShowHideCoins(isShow);
}

void InternalUIController::InitInternalUIAnimator() {
    StartShowHide(false);
    StopButtonHide(false);
}

void InternalUIController::InternalUIStartAnimator() { StartShowHide(true); }

void InternalUIController::InternalUIStartAnimatorStart() {
    progressScoreUIPanel->InitShow();
    ShowHeartsAndReturn();
}

void InternalUIController::InternalUIStartAnimatorDeath(const BaseGameController::GameData& gameData, bool isShow) {
    progressScoreUIPanel->Show(gameData, isShow);
    ShowHeartsAndReturn();
}

void InternalUIController::ShowHeartsAndReturn() {
    goParentHp->SetActive(true);
    returnButton->node().SetLocalScale(1);
}

void InternalUIController::ShutBG() { startPlayUIPanel->ShutBG(); }

void InternalUIController::ShowHideLoad(bool isShow) { UIRoot().GetloadUI()->ShowHideView(isShow); }

bool InternalUIController::IsRunUnderWay() const {
    const auto& controller = gameControllerForRuntime;
    return controller && controller->Running && !controller->Finish && UIRoot().GetAllInternalUIPanelIsShow();
}

void InternalUIController::OpenPausePanel(bool isForce) {
    // Cleared before CurrentData is read, because the panel copies what it is given and uses that
    // copy if the player quits.
    gameControllerForRuntime->currentGameData.IsSuccess = false;
    UIRoot().GetStopUIPanel()->Show(gameControllerForRuntime->CurrentData(), isForce);
}

void InternalUIController::StopButtonClick() {
    if (IsRunUnderWay()) OpenPausePanel(false);
}

void InternalUIController::OnFocus(bool focused) {
    // An ad can take the focus as well, and that must not pause the run.
    if (focused || Launch::Instance->InAD || !node().IsActiveInHierarchy()) return;
    const auto& wheel = UIRoot().goLuckyDraw;
    // The wheel is quit even when no run is under way, so this comes before the run test.
    if (wheel && wheel->node().IsActiveInHierarchy()) wheel->LuckySpin_Quit("Kill");
    if (!IsRunUnderWay()) return;
    // A tap on the pause button leaves this flag alone; the panel's resume button clears it.
    gameControllerForRuntime->MuiscStop = true;
    OpenPausePanel(true);
}

// The first tap ends the run, so a second one finds nothing to give up.
void InternalUIController::ReturnButtonClick() {
    if (!IsRunUnderWay()) return;
    // Stays up until ReturnHomeMethod, the callback of ReturnHome, has given up the run and hides
    // it.
    LoadingUIPanel::Instance->Show(false);
    gameControllerForRuntime->ReturnHome({this, [this] { ReturnHomeMethod(); }});
}

void InternalUIController::ReturnHomeMethod() {
    RunEnding::GiveUp(gameControllerForRuntime->CurrentData());
    LoadingUIPanel::Instance->Hide(false, true);
}

}  // namespace qv
