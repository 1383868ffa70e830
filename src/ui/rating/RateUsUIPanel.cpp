#include "ui/rating/RateUsUIPanel.h"

#include "ui/popups/AutoUIPanelController.h"

namespace qv {

void RateUsUIPanel::Show(bool isAuto) {
    if (isAuto) AutoUIPanelController::Instance.NextAutoUIPanel();
}

}  // namespace qv
