/*
 * Builds two curtains on the mask's node, go3DCSM and go2DCSM, and registers their images with the
 * mask. Each curtain holds one image per theme and a sound, and starts switched off.
 */
#include "templates/scenes/PortalCurtain.h"

#include "platform/graphics/Material.h"
#include "platform/widgets/Image.h"
#include "run/view/PortalMask.h"
#include "shell/state/GameCacheData.h"
#include "templates/kit/Kit.h"
#include "templates/scenes/Place.h"
#include "templates/track/TrackEffects.h"

namespace qv {
namespace {

// It closes from where the portal is on the screen.
Node& AddCurtain(PortalMask& mask, const char* name, Vec2 centre) {
    // The colours are fixed here, so sceneIndex must already name the level; at() throws if it is
    // past the end of kPlaces.
    const Place& place = *kPlaces.at(GameCacheData::Instance->sceneIndex);
    Node& curtain = kit::Fill(mask.node(), name);
    for (int theme = 0; theme < kThemeCount; ++theme) {
        auto& dots = kit::Fill(curtain, "Dots").Add<Image>();
        dots.takesPointer = false;
        dots.UseShader("portalMask")
            .SetVector("Center", {centre, 0, 0})
            .SetColor("Inner", place.themes[theme].horizon)
            .SetColor("Outer", place.themes[theme].sky);
        // The list ends up as go3DCSM theme one, theme two, then go2DCSM theme one, theme two.
        mask.allRenderer.push_back(dots);
        (theme == 0 ? mask.allCSMThemeOne : mask.allCSMThemeTwo).push_back(dots.node());
    }
    TrackEffects::AddSound(curtain, "portal");
    curtain.SetActive(false);
    return curtain;
}

}  // namespace

void BuildPortalMask(Node& root) {
    kit::Screen(root, "portalMask");
    auto& mask = root.Add<PortalMask>();
    mask.go3DCSM = AddCurtain(mask, "go3DCSM", {0, -100});
    mask.go2DCSM = AddCurtain(mask, "go2DCSM", {0, 0});
}

}  // namespace qv
