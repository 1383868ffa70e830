#include "features/calendar/LoginRewardUIPanel.h"

#include "ui/popups/AutoUIPanelController.h"

namespace qv {

void LoginRewardUIPanel::Show(bool isAuto) {
    if (isAuto) AutoUIPanelController::Instance.NextAutoUIPanel();
}

}  // namespace qv
