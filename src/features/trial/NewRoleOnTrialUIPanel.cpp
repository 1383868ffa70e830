#include "features/trial/NewRoleOnTrialUIPanel.h"

#include "ui/popups/AutoUIPanelController.h"

namespace qv {

void NewRoleOnTrialUIPanel::Show(bool isAuto) {
    if (isAuto) AutoUIPanelController::Instance.NextAutoUIPanel();
}

}  // namespace qv
