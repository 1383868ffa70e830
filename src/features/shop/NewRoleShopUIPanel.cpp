#include "features/shop/NewRoleShopUIPanel.h"

namespace qv {

void NewRoleShopUIPanel::Show() {}

}  // namespace qv
