/*
 * Draws a small window with the frame rate, the target rate and the screen's refresh rate. Each
 * frame smooths the frame time, reads the mouse, and then rebuilds the text and fits the window
 * around it. Dragging moves the window directly, while the wheel only changes the font's share of
 * the height, which the next layout picks up. `FPSLabelStarter` creates the overlay from its
 * template.
 */
#include "services/device/FPSLabel.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/core/Input.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/scene/Scenes.h"
#include "platform/widgets/Label.h"
#include "shell/startup/Launch.h"

namespace qv {
namespace {

using Input::MouseButton;

// In pixels: the window's home from the top left, the strip above its text, and its spare room.
const Vec2 LABEL_OFFSET{20, 20};
constexpr float LABEL_OFFSET_Y = 20;
constexpr float kMargin = 5;

constexpr std::array LABEL_COLORS{Color::White(), Color::Hex(0x0000ff), Color::Hex(0xff0000), Color::Hex(0x00ff00),
                                  Color::Black()};

constexpr float HEIGHT_PERCENTAGE = 0.02f;
constexpr float kLargestHeight = 0.25f;
constexpr float kHeightStep = 0.01f;

constexpr float kSmoothing = 0.1f;
constexpr float kHighestRate = 60;

// Converts pixels to canvas units. A canvas 1000 units wide on a view of 2000 pixels gives 0.5. It
// is worked out anew at each use, so it follows a change of the view's width.
float UnitsPerPixel() { return Screen::kCanvasWidth / static_cast<float>(Screen::GameView().width); }

}  // namespace

void FPSLabel::OnCreate() {
    m_LabelStyle->color = LABEL_COLORS[m_ColorIndex];
    Reset();
}

void FPSLabel::Reset() {
    m_HeightPercentage = HEIGHT_PERCENTAGE;
    // The vertical offset is negated because the canvas counts upwards, while the offset is meant
    // downwards from the top.
    m_WindowRect->SetAnchoredPosition(LABEL_OFFSET * Vec2(1, -1) * UnitsPerPixel());
}

void FPSLabel::OnFrame() {
    // Moves a tenth of the way to the newest frame time, which steadies the figure. It runs before
    // the test for a hidden label, so the average stays current while nothing is shown.
    m_DeltaTime += (Time::UnscaledDelta() - m_DeltaTime) * kSmoothing;
    // Has to come before the early return, or a hidden label could never be brought back.
    CheckInputs();
    m_WindowRect->SetActive(m_ShowLabel);
    if (!m_ShowLabel) return;
    CheckGUIEvents();
    UpdateText();
    DoMyWindow();
}

void FPSLabel::CheckInputs() {
    const auto chord = [](MouseButton pressed, MouseButton held) {
        return Input::MouseClicks(pressed) > 0 && Input::MouseHeld(held);
    };
    // Either button may be the one held down first. Joining both cases in one condition gives one
    // toggle even if both hold in the same frame.
    if (chord(MouseButton::Primary, MouseButton::Secondary) || chord(MouseButton::Secondary, MouseButton::Primary))
        m_ShowLabel = !m_ShowLabel;
}

void FPSLabel::CheckGUIEvents() {
    const auto doubleClicked = [](MouseButton button) { return Input::MouseClicks(button) == 2; };
    // Tested before the pointer's position, so a window that was dragged out of reach can still be
    // brought home.
    if (doubleClicked(MouseButton::Middle)) Reset();
    if (!m_WindowRect->WorldRect().Contains(Input::Pointer())) return;
    if (doubleClicked(MouseButton::Primary)) m_ShowMSec = !m_ShowMSec;
    if (doubleClicked(MouseButton::Secondary)) {
        // Wraps round after the last of the five colours: index 4 is followed by 0.
        m_ColorIndex = (m_ColorIndex + 1) % std::ssize(LABEL_COLORS);
        m_LabelStyle->color = LABEL_COLORS[m_ColorIndex];
    }
}

void FPSLabel::OnDrag(const PointerEvent& event) {
    m_WindowRect->SetAnchoredPosition(m_WindowRect->AnchoredPosition() + event.delta);
}

void FPSLabel::OnWheel(float notches) {
    // Only the direction of the wheel counts, not its distance: each event changes the share by
    // 0.01. From 0.02 one step up gives 0.03, and a step down stays at 0.02.
    m_HeightPercentage =
        std::clamp(m_HeightPercentage + std::copysign(kHeightStep, notches), HEIGHT_PERCENTAGE, kLargestHeight);
}

void FPSLabel::UpdateText() {
    // Capped first, then rounded up: 0.018 s gives 55.6 and shows 56. A frame time of 0 divides to
    // infinity, which the cap turns into 60.
    const float fps = std::ceil(std::min(1 / m_DeltaTime, kHighestRate));
    const int target = Screen::TargetFrameRate();
    const int refresh = Screen::RefreshRate();
    m_LabelText = m_ShowMSec ? fmt::format(" {0:.1f} ms ({1} fps)  {2}  {3} ", m_DeltaTime * 1000, fps, target, refresh)
                             : fmt::format(" {0} fps   {1}    {2}", fps, target, refresh);
}

void FPSLabel::DoMyWindow() {
    const float unit = UnitsPerPixel();
    m_LabelStyle->text = m_LabelText;
    // Cut to whole pixels before the conversion to canvas units: 2% of 1080 pixels is 21.6, which
    // becomes 21.
    m_LabelStyle->size = std::trunc(m_HeightPercentage * static_cast<float>(Screen::GameView().height)) * unit;
    // Text and size must be set by now, because the preferred width is measured from them.
    const Vec2 textSize{m_LabelStyle->PreferredWidth(), m_LabelStyle->size * m_LabelStyle->lineSpacing};
    m_WindowRect->SetSize(textSize + Vec2(kMargin, LABEL_OFFSET_Y + kMargin) * unit);
    m_LabelStyle->node().Stretch(0, 0, 0, LABEL_OFFSET_Y * unit);
}

void FPSLabelStarter::OnAfterSceneLoadRuntimeMethod() {
    const auto& launch = Vantelo::Kv::Launch::Instance;
    // An overlay that already exists is kept, so a repeated call does not add a second one.
    if (!launch || !launch->ShowFPS || Scenes::World().GetInTree<FPSLabel>(true)) return;
    Instantiate(Templates::Find(FPSLabel::kTemplate), &Scenes::First());
}

}  // namespace qv
