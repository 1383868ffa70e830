#include "templates/ads/FrameRateOverlay.h"

#include "services/device/FPSLabel.h"
#include "templates/ads/AdLayers.h"
#include "templates/kit/Kit.h"

namespace qv {

void BuildFPSLabel(Node& root) {
    MakeOverlay(root, FPSLabel::kTemplate, AdLayer::FrameRate);
    auto& overlay = root.Add<FPSLabel>();

    // A middle tone, on which all five of the text's colours can be read.
    Image& window = kit::Panel(root, "window", Color::Hex(0x8f84ad, 0.85f), {}, {}, 14);
    window.takesPointer = true;
    overlay.m_WindowRect = window.node().SetAnchor({0, 1}).SetPivot({0, 1});
    kit::Panel(kit::Top(window.node(), "handle"), "grip", kit::kWell, {0, -20}, {90, 10}, 5);

    overlay.m_LabelStyle = kit::Label(window.node(), "label", "", kit::Small.Plain().Left());
    overlay.m_LabelStyle->vertical = Label::Vertical::Top;
    overlay.m_LabelStyle->shrink = false;
}

}  // namespace qv
