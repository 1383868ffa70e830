#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"
#include "run/controller/BaseGameController.h"

namespace qv {

class AudioSource;
class Button;
class Image;
class Label;

// Offers a revive after a fatal fall: for a video while a countdown runs, or for free during the first-run guide. It
// never ends the run by itself; the countdown only holds the decline button back.
class DeathUIPanel : public Component {
public:
    Ref<Label> countdownText;
    Ref<Image> fillAmountImage;
    Ref<Node> goContinue;  // The offer for a video.
    Ref<Button> continueButton;
    Ref<Node> goContinueTips;  // Says that there is no video.
    Ref<Node> goGuide;         // The free offer.
    Ref<Button> goGuideButton;
    Ref<Button> goNoThanks;
    Ref<AudioSource> audioSourceDeath;  // The tick.

    // `failureType` goes into the fail event.
    void Show(const BaseGameController::GameData& run, int failureType);
    void Hide();
    // Ends the run.
    void GameOver();
    void Over() { GameOver(); }

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    void RequestInterstitial() const;
    // Gives the whole seconds that it shows.
    int ShowTimeLeft();
    Routine OfferDecline();
    void PlayVideoResurrection();
    void ResumeCountdown();
    void FilailTap();
    void GuideButtonCilck() { RewardCallback(0); }
    // Tells the level how the revive was paid for: 0 when it was free.
    void RewardCallback(int externalGuideNumber);
    void NoThanksClick();

    BaseGameController::GameData gameData;
    int typeNumber = 0;
    float countdownTime = 0;
    bool isStop = true;  // The countdown stands still.
    int aa = -1;         // The number shown last; a change ticks.
};

}  // namespace qv
