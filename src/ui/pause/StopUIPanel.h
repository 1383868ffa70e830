#pragma once

#include "platform/scene/Component.h"
#include "run/controller/BaseGameController.h"

namespace qv {

class Button;

// The pause panel: it holds the run, and lets the player resume it or, after a confirmation, quit.
class StopUIPanel : public Component {
public:
    Ref<Node> goStopWindow;
    Ref<Button> resumrButton;
    Ref<Button> quitButton;
    Ref<Node> goPromptWindow;  // The confirmation.
    Ref<Button> noButton;
    Ref<Button> yesButton;

    // `isForce`: the app lost focus, and the panel offers only to resume.
    void Show(const BaseGameController::GameData& run, bool isForce);
    void Hide();

    void OnStart() override;

private:
    void ShowConfirmation(bool confirming);
    void ResumrButtonCilck();
    void QuitButtonCilck();
    void NoButtonCilck();
    void YesButtonCilck();
    void Yes();

    BaseGameController::GameData gameData;
    bool quitting_ = false;  // The quit is confirmed, and waits for its interstitial.
};

}  // namespace qv
