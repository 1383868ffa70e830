#include "features/offers/PushUIPanel.h"

#include "ui/popups/AutoUIPanelController.h"

namespace qv {

bool PushUIPanel::AutoTrue(int /*type*/, bool /*isColdStart*/) { return false; }

void PushUIPanel::AutoShow(LandRweardType, bool /*isColdStart*/, bool isAuto) {
    if (isAuto) AutoUIPanelController::Instance.NextAutoUIPanel();
}

}  // namespace qv
