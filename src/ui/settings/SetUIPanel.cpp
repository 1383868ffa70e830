#include "ui/settings/SetUIPanel.h"

namespace qv {

void SetUIPanel::Show() {}

}  // namespace qv
