/*
 * Drives buttons, dropdowns, sliders and text fields with simulated touches and keys. The shared
 * fixture puts one button in the middle of a 600-unit panel and counts its clicks; its tap helper
 * resets that count, so a test can probe the button again after each change to the scene. Points
 * are in canvas units from the centre, with y upwards.
 */
#include "platform/core/Screen.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Clip.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/controls/Dropdown.h"
#include "platform/widgets/controls/Slider.h"
#include "platform/widgets/controls/TextField.h"
#include "support/CanvasFixture.h"

namespace qv {
namespace {

struct ControlsTest : CanvasFixture {
    ControlsTest() {
        button.onClick.Add(Forever(), [this] { ++clicks; });
    }

    // True for exactly one click, so a doubled click fails just as a missing one does.
    bool TapClicks(Vec2 point = {0, 0}) {
        clicks = 0;
        Tap(point);
        return clicks == 1;
    }

    // The button's initialiser uses the panel, so the panel must stay declared first.
    Node& panel = Box(canvas, {0, 0}, {600, 600});
    Button& button = Box(panel, {0, 0}, {200, 100}).Add<Button>();
    int clicks = 0;
};

TEST_F(ControlsTest, AClickIsAPressAndAReleaseOnTheSameButton) {
    // The image spans x from 70 to 170 and the button ends at 100, so a tap at 150 hits the child
    // alone.
    Box(button.node(), {120, 0}, {100, 100}).Add<Image>();
    EXPECT_TRUE(TapClicks());
    EXPECT_TRUE(TapClicks({150, 0})) << "a part that sticks out belongs to the button";

    clicks = 0;
    // The first drag starts on the button and ends off it, the second the other way round, so
    // neither is a click.
    Drag({0, 0}, {0, 200});
    Drag({0, 200}, {0, -200});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(button.node().LocalScale(), Vec3(1));

    button.interactable = false;
    EXPECT_FALSE(TapClicks());
}

TEST_F(ControlsTest, TheTopmostGraphicTakesThePress) {
    // Fully transparent, yet it takes the press until `takesPointer` is cleared.
    auto& backdrop = canvas.AddChild("backdrop").Stretch().Add<Image>(Color::Black(0));
    EXPECT_FALSE(TapClicks());
    EXPECT_FALSE(Canvas::PressReaches(button.node()));
    backdrop.takesPointer = false;
    EXPECT_TRUE(TapClicks());

    auto& other = Node::Create("Other").Add<Canvas>(-1);
    other.node().Add<Image>();
    EXPECT_TRUE(TapClicks());
    other.order = 1;
    EXPECT_FALSE(TapClicks());
}

TEST_F(ControlsTest, WhatCannotBeSeenIsNeitherListedNorPressed) {
    const std::function<void()> hidings[] = {[&] { panel.SetActive(false); }, [&] { panel.SetLocalScale(0); },
                                             [&] { panel.SetOpacity(0); },
                                             [&] {
                                                 // Spans x from 350 to 550, past the clipped panel's
                                                 // edge at 300. The loop never moves the button back,
                                                 // so this case has to stay last.
                                                 button.node().SetAnchoredPosition({450, 0});
                                             }};
    panel.Add<Clip>();
    for (const auto& hide : hidings) {
        ASSERT_EQ(Canvas::ListShown().size(), 1u);
        ASSERT_TRUE(Canvas::ListShown()[0].tappable);
        hide();
        EXPECT_FALSE(Canvas::IsShown(button.node()));
        EXPECT_TRUE(Canvas::ListShown().empty());
        EXPECT_FALSE(TapClicks(button.node().WorldRect().Center()));
        panel.SetLocalScale(1).SetOpacity(1).SetActive(true);
    }
}

TEST_F(ControlsTest, AButtonMayGoAwayInTheMiddleOfAPress) {
    Press({0, 0});
    panel.SetActive(false);
    Release();
    panel.SetActive(true);
    EXPECT_FALSE(button.IsPressed());

    Press({0, 0});
    panel.Destroy();
    // Gives the destruction a frame to happen before the release. `button` must not be used after
    // this, so the check reads the fixture's own count.
    RunFrames(1);
    Release();
    EXPECT_EQ(clicks, 0);
}

TEST_F(ControlsTest, AnchoredControlsFollowATallerWindow) {
    button.node().SetParent(&canvas);
    // The tap at 1150 fits a top edge at 1200, so the canvas is 2400 units tall for this window.
    button.node().SetAnchor({0.5f, 1}).SetAnchoredPosition({0, -50});
    Screen::SetWindowSize(540, 1200);
    EXPECT_TRUE(TapClicks({0, 1150}));
}

TEST_F(ControlsTest, ADropdownsListLiesOverLaterSiblingsAndClosesOnAnyPress) {
    auto& dropdown = Box(canvas, {0, 200}, {400, 100}).Add<Dropdown>();
    dropdown.options = {"one", "two", "three"};
    dropdown.caption = dropdown.node().Add<Label>();
    dropdown.optionTemplate = [](Node& row) { row.SetSize({0, 100}).Add<Label>(); };
    panel.MoveToFront();
    std::vector<int> chosen;
    dropdown.onValueChanged.Add(Forever(), [&](int index) { chosen.push_back(index); });

    Tap(dropdown.node());
    RunSeconds(0.3);
    // The rows hang from the dropdown's lower edge at 150, each 100 high, so "two" spans -50 to 50
    // and takes the tap aimed at the button.
    EXPECT_FALSE(TapClicks());
    EXPECT_EQ(dropdown.caption->text, "two");

    Tap(dropdown.node());
    Tap({500, -900});
    EXPECT_FALSE(dropdown.IsOpen());
    EXPECT_EQ(chosen, std::vector{1});
    EXPECT_TRUE(TapClicks());
}

TEST_F(ControlsTest, ASliderFollowsTheFingerWithinItsRange) {
    auto& slider = Box(canvas, {0, 500}, {400, 100}).Add<Slider>();
    slider.maxValue = 8;
    slider.fill = slider.node().AddChild("fill");
    Press({-100, 500});
    // The slider spans x from -200 to 200, so -100 is a quarter of the way: 2 of 8, and 100 of the
    // fill's 400 units.
    EXPECT_EQ(slider.Value(), 2);
    EXPECT_EQ(slider.fill->Size().x, 100);
    Slide({600, -300});
    EXPECT_EQ(slider.Value(), 8);
}

TEST_F(ControlsTest, ATextFieldTakesKeysOnlyWhileItIsEdited) {
    auto& field = Box(canvas, {0, 500}, {400, 100}).Add<TextField>();
    Input::SetKeyboardEnabled(true);
    Tap(field.node());
    Input::PushText("1.5я");
    RunFrames(1);
    // The last letter takes two bytes in UTF-8; one Backspace must remove both.
    Input::PushKey(Input::Key::Backspace, true);
    RunFrames(1);
    Tap({0, -800});
    Input::PushText("9");
    RunFrames(1);
    EXPECT_EQ(field.Text(), "1.5");
}

}  // namespace
}  // namespace qv
