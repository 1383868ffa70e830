#pragma once

#include <vector>

#include "platform/scene/Node.h"

namespace qv {

class Graphic;

// The full-screen cover that hides the cut between the 3D and the 2D view. The heads-up display holds it.
class PortalMask : public Component {
public:
    Ref<Node> go3DCSM;  // Covers the way out of 3D.
    Ref<Node> go2DCSM;  // Covers the way out of 2D.
    std::vector<Ref<Node>> allCSMThemeOne;
    std::vector<Ref<Node>> allCSMThemeTwo;
    // The surfaces. One with a material of its own is given the opacity as "Alpha"; any other is simply faded.
    std::vector<Ref<Graphic>> allRenderer;

    void Init();
    void UpdateData(float value);
    // The index is the view that is being left.
    void Show(int theme, int index, bool value);
    void Hide();
};

}  // namespace qv
