/*
 * Plays the timed cover shown on the way into and out of the cat house. The music stops, a bar
 * fills over `time` seconds, and when it is full the cover hides itself and then opens the house
 * panel or restarts the background music, as `isInit` says.
 */
#include "features/house/BuildLoading.h"

#include "features/house/CatHouseBuildingUIPanel.h"
#include "platform/core/Random.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "services/analytics/AnalyticsUtility.h"
#include "shell/language/Utilitys.h"
#include "texts/house.h"
#include "ui/root/InternalUIRootUIPanel.h"
#include "ui/sound/AudioUIPanel.h"

namespace qv {

void BuildLoading::Show(bool isInit) {
    if (isInit) AnalyticsUtility::Track_Funish_In();
    UIRoot().GetAudioUIPanel()->StopBGAudio();
    node().SetActive(true);
    ShowAnotherTip();

    fillImage->fillAmount = 0;
    filling_.Kill();
    filling_ = Tween::Value(this, 0, 1, time, [this](float share) { fillImage->fillAmount = share; });
    filling_.Eased(Ease::OutQuad).OnComplete([this, isInit] {
        node().SetActive(false);
        isInit ? UIRoot().GetCatHouseBuildingUIPanel()->Show() : UIRoot().GetAudioUIPanel()->PlayBGAudio();
    });
}

void BuildLoading::ShowAnotherTip() {
    std::vector<int> tips{0, 1, 2, 3};
    // On the first showing `index` is -1, so nothing is removed and all four tips can come up.
    std::erase(tips, index);
    index = Random::Pick(tips);
    buildLoadText->text = Utilitys::GetInfoById(Text::HouseTipStars + index);
}

}  // namespace qv
