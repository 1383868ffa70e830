#include "features/challenge/ChallengeLevelUIPanel.h"

#include "ui/popups/AutoUIPanelController.h"

namespace qv {

void ChallengeLevelUIPanel::Show(bool /*isOver*/, int /*star*/, int /*type*/, int /*count*/, bool /*isPop*/) {}

void ChallengeLevelUIPanel::AutoShow() { AutoUIPanelController::Instance.NextAutoUIPanel(); }

}  // namespace qv
