#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/widgets/Pointer.h"

namespace qv {

class Label;

// The developers' frame-rate overlay. Drag it about and resize it with the wheel. A double click shows milliseconds, a
// double right click changes the colour, a double middle click resets it, and both buttons together hide it.
class FPSLabel : public Component, public DragHandler {
public:
    static constexpr const char* kTemplate = "FPS Label";

    Ref<Node> m_WindowRect;
    Ref<Label> m_LabelStyle;  // Draws the text, in its size and colour.

    void OnCreate() override;
    void OnFrame() override;
    void OnDrag(const PointerEvent& event) override;
    void OnWheel(float notches) override;

private:
    void CheckInputs();
    void CheckGUIEvents();
    void UpdateText();
    void DoMyWindow();
    void Reset();

    std::string m_LabelText;
    bool m_ShowLabel = true;
    bool m_ShowMSec = false;
    int m_ColorIndex = 0;
    float m_HeightPercentage = 0;  // The font's size as a share of the screen's height.
    float m_DeltaTime = 0;         // Smoothed.
};

namespace FPSLabelStarter {

// Makes the overlay if the launcher's switch asks for it. Call once the first scene has loaded.
void OnAfterSceneLoadRuntimeMethod();

}  // namespace FPSLabelStarter
}  // namespace qv
