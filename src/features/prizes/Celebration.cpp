/*
 * Makes a new prize page from its template, under the normal panels' parent, on each call.
 */
#include "features/prizes/Celebration.h"

#include "features/prizes/PrizeView.h"
#include "platform/scene/Node.h"
#include "ui/root/InternalUIRootUIPanel.h"

namespace qv {

PrizeView& Celebrate() {
    return *Instantiate(Templates::Find(kCelebrationTemplate), UIRoot().normalUIPanelParent).GetInTree<PrizeView>();
}

}  // namespace qv
