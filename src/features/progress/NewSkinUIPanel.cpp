#include "features/progress/NewSkinUIPanel.h"

#include "ui/result/SettlementUIPanel.h"
#include "ui/root/InternalUIRootUIPanel.h"

namespace qv {

void NewSkinUIPanel::Show(const RoleAssets&) { UIRoot().GetSettlementUIPanel()->NextButtonCilck(); }

}  // namespace qv
