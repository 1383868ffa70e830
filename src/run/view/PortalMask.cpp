/*
 * Picks the cover for the view being left and sets the opacity of the surfaces, which UpdateData
 * can then change step by step.
 */
#include "run/view/PortalMask.h"

#include "platform/graphics/Material.h"
#include "platform/widgets/Graphic.h"
#include "run/level/ElementData.h"

namespace qv {

void PortalMask::Init() {
    Hide();
    UpdateData(0);
}

void PortalMask::UpdateData(float value) {
    for (Graphic* surface : allRenderer) {
        if (surface->material) {
            surface->material->SetFloat("Alpha", value);
        } else {
            surface->node().SetOpacity(value);
        }
    }
}

void PortalMask::Show(int theme, int index, bool value) {
    // Comes before the covers are switched on, so that they appear at the starting opacity and not
    // at the last fade's.
    UpdateData(value ? 1 : 0);
    go2DCSM->SetActive(index == kView2D);
    go3DCSM->SetActive(index != kView2D);
    SetActive(allCSMThemeOne, theme == 0);
    SetActive(allCSMThemeTwo, theme != 0);
}

void PortalMask::Hide() { SetActive({go3DCSM, go2DCSM}, false); }

}  // namespace qv
