#include "features/cardflip/DailyRewardUIPanel.h"

#include "ui/popups/AutoUIPanelController.h"

namespace qv {

void DailyRewardUIPanel::Show(bool isAuto) {
    if (isAuto) AutoUIPanelController::Instance.NextAutoUIPanel();
}

}  // namespace qv
