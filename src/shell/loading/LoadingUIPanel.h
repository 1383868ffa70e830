#pragma once

#include "platform/core/Callback.h"
#include "platform/scene/Component.h"

namespace qv {
class Image;
class Label;
}  // namespace qv

namespace qv::Vantelo::Kv {

// The loading screen. It covers start-up and every level load, and offers a retry when a level cannot be loaded.
class LoadingUIPanel : public Component {
public:
    static inline Ref<LoadingUIPanel> Instance;

    Ref<Image> fillImage;
    Ref<Label> progressText, loadingText, downLoadText;
    Ref<Label> tileText;  // The tip about earphones.
    Ref<Node> initNode, progressNode, failNode;
    Ref<Node> goNormal, goTips;  // The two artworks.

    bool isFirstLoading = true;  // No automatic pop-up has been shown since the launch.
    bool IsInitLoading = false;  // The launch's first level is not ready yet.
    bool isLodingOver = false;   // The screen is down.

    void OnCreate() override;

    void ShowInit();
    void HideInit();
    void Show(bool isFirst);
    void Hide(bool isInitGame, bool hidebannder);
    // From 0 to 1. The bar never moves back within one load.
    void Progress(float p);

    void ShowFailed(Callback<> onFailed);
    void FailClick();

    // The wait for an app-open advertisement. `isHide`: it ran out.
    void StartWaiting();
    void Waiting(bool isHide);

    void InitLoadingLanguage();

private:
    int loadingNumber = 0;
    float cache = 0;  // The highest progress of this load.
    Callback<> failClickEvent;
    double startTime = 0, endTime = 0;  // Of the latest load.
    double startWaitingTime = 0, endWaitingTime = 0;
};

}  // namespace qv::Vantelo::Kv
