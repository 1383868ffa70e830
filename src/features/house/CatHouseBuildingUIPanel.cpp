#include "features/house/CatHouseBuildingUIPanel.h"

namespace qv {

void CatHouseBuildingUIPanel::Show() {}

}  // namespace qv
