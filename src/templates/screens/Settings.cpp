/*
 * Builds the settings popup: three switches, the language list, a button for timing and two unseen
 * buttons in the lower corners. AddRow gives each setting the same well, icon and caption, and the
 * caller puts the control at its right. The panel receives the buttons and the lists of switch
 * looks.
 */
#include "platform/widgets/controls/Dropdown.h"
#include "templates/kit/Kit.h"
#include "templates/screens/Screens.h"
#include "texts/screens.h"
#include "texts/songs.h"
#include "ui/settings/SetUIPanel.h"

namespace qv {
namespace {

constexpr Vec2 kRowSize{800, 136};
// Rows are 136 high, so this leaves 18 between them.
constexpr float kRowPitch = 154;

// A well with an icon and a caption, and so much room at its right for a control.
Node& AddRow(Node& card, int place, const std::string& icon, int caption, float controlWidth) {
    constexpr float kCaptionLeft = -280;
    // Places 0 to 3 give y 330, 176, 22 and -132.
    const Vec2 at{0, 330 - static_cast<float>(place) * kRowPitch};
    Node& row = kit::Panel(card, icon + "Row", kit::kInk.WithAlpha(0.42f), at, kRowSize).node();
    kit::Icon(row, "icon", icon, {-336, 0}, 68);
    // What is left between the caption's start and the control, less a margin of 36. A switch of
    // 180 leaves 400 - 180 - 36 + 280 = 464; the language list of 380 leaves 264.
    const float width = kRowSize.x / 2 - controlWidth - 36 - kCaptionLeft;
    kit::Label(row, "caption", caption, kit::Body.Plain().Left(), {kCaptionLeft + width / 2, 0}, {width, 0});
    return row;
}

Button& AddSwitchRow(Node& card, int place, const std::string& icon, int caption, std::string name,
                     std::vector<Ref<Node>>& looks) {
    // The looks go on by reference, so they must be the panel's own list and not a copy.
    return kit::Switch(AddRow(card, place, icon, caption, 180), std::move(name), {290, 0}, looks);
}

Button& AddUnseenButton(Node& card, std::string name, Vec2 at) {
    Button& button = kit::Hotspot(card, std::move(name), at, {96, 96});
    // Fully transparent, so the button takes up its 96 by 96 without being seen.
    button.node().Add<Image>(Color{0, 0, 0, 0});
    return button;
}

}  // namespace

void BuildSetUIPanel(Node& root) {
    kit::Screen(root, "SetUIPanel");
    auto& panel = root.Add<SetUIPanel>();
    Node& card = kit::Popup(root, Text::HomeSettings, {900, 1020});
    panel.hideButton = kit::CloseButton(card, "hideButton");

    panel.voiceButton = AddSwitchRow(card, 0, "sound", Text::SettingSound, "voiceButton", panel.goVoiceList);
    panel.shockButton = AddSwitchRow(card, 1, "vibration", Text::SettingVibration, "shockButton", panel.goShockList);
    panel.postButton = AddSwitchRow(card, 2, "sparkles", Text::SettingEffects, "postButton", panel.goPostList);

    // Each language goes by its own name, so that a player who cannot read the present one finds theirs.
    Node& languageRow = AddRow(card, 3, "globe", Text::SettingLanguage, 380);
    // Centred at 190 and 380 wide, it spans x 0 to 380, the width AddRow was told to keep free.
    panel.languageDropdown = kit::Dropdown(languageRow, "languageDropdown", {190, -2}, {380, 100});
    // The position in this list is the index of the language, so a new one in the middle would
    // shift those after it.
    panel.languageDropdown->options = {"English", "Русский", "Tiếng Việt", "Indonesia", "Português"};

    kit::Label(card, "timingHint", Text::SettingTimingHint, kit::Hint.Sized(34), {0, -256}, {780, 0});
    panel.musicButton = kit::Button(card, "musicButton", Text::SettingTiming, kit::Cyan.With("metronome"), {0, -380});

    // Both corners mirror each other, 64 in from the card's side and from its bottom.
    panel.aaDebugButton = AddUnseenButton(card, "aaDebugButton", {-386, -446});
    panel.debugbutton = AddUnseenButton(card, "debugbutton", {386, -446});
}

}  // namespace qv
