#include "features/carousel/NewRoleUIPanel.h"

#include "platform/scene/Node.h"

namespace qv {

void NewRoleUIPanel::CloseButton() { node().SetActive(false); }

}  // namespace qv
