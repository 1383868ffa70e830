/*
 * Builds the latency calibration screen: two numbered steps, a tall scale crossed by moving lines,
 * and a column with the delay and its plus and minus buttons. The builders create the widgets and
 * store those that change in the fields of MusicSettings, which must therefore be added to the
 * root first. One sound source serves both the MusicPlayer and the adjustment track.
 */
#include "templates/screens/Calibration.h"

#include "platform/audio/AudioSource.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Clip.h"
#include "run/audio/MusicPlayer.h"
#include "run/calibration/MusicSettings.h"
#include "templates/kit/Kit.h"
#include "texts/calibration.h"

namespace qv {
namespace {

constexpr int kCanvasOrder = 10;
constexpr Vec2 kScaleSize{600, 1060};
// Shared by the scale and the delay column, which keeps the two level with each other.
constexpr float kScaleCentre = -220;
// The count-in and the bell fall on every third mark.
constexpr int kScaleMarks = 18;

void AddStep(Node& page, const char* number, kit::Caption caption, Color color, float height) {
    Node& step = kit::Panel(page, "step", kit::kWell, {0, height}, {960, 132}, 66).node();
    Node& disc = kit::Disc(step, "number", color, {-414, 0}, 92).node();
    kit::Label(disc, "label", number, kit::Heading, {}, {80, 0});
    // The caption's box reaches from -340 to 440, so it starts clear of the number's disc, which
    // ends at -368.
    kit::Label(step, "caption", std::move(caption), kit::Body.Plain().Left().Wrapped(), {50, 0}, {780, 120});
}

// Marks are laid from the top down, leaving out both edges of the scale. Mark 9 falls at height 0,
// where the bell covers it.
void AddMarks(Node& scale) {
    for (int mark = 1; mark < kScaleMarks; ++mark) {
        // Without the cast, mark / kScaleMarks would be a whole-number division and give 0 for
        // every mark. Mark 3 lands at 1060 * (0.5 - 3/18), about 353.
        const float height = kScaleSize.y * (0.5f - static_cast<float>(mark) / kScaleMarks);
        const bool isBeat = mark % 3 == 0;
        kit::Panel(scale, "mark", kit::kLilac.WithAlpha(isBeat ? 0.45f : 0.2f), {0, height}, {isBeat ? 220 : 110, 6},
                   3);
    }
    kit::Glow(scale, kit::kPink.WithAlpha(0.5f), {}, 300);
    kit::Icon(scale, "bell", "note", {}, 96);
}

// A line across the scale, with a badge at one end of it.
Node& AddMarker(Node& scale, std::string name, Color color, const std::string& icon, float side) {
    Node& marker = kit::Group(scale, std::move(name));
    kit::Panel(marker, "line", color, {}, {320, 8}, 4);
    // The rim spans 158 to 282 from the centre: it meets the line's end at 160 and stays within
    // the scale's half width of 300.
    Node& rim = kit::Disc(marker, "rim", Color::White(), {side * 220, 0}, 124).node();
    kit::Disc(rim, "disc", color, {}, 110);
    kit::Icon(rim, "icon", icon, {}, 80);
    return marker;
}

void AddScale(MusicSettings& screen, Node& page) {
    Node& scale = kit::Panel(page, "scale", kit::kWell, {-180, kScaleCentre}, kScaleSize, 48).node();
    kit::Rim(scale, "rim", kit::kLilac.WithAlpha(0.5f), 48);
    AddMarks(scale);

    Node& window = kit::Fill(scale, "window");
    // Cuts the music line and its wake off at the edges of the scale. The two markers are added to
    // the scale itself and are not clipped.
    window.Add<Clip>();
    screen.MusicLine = kit::Group(window, "MusicLine");
    // At 90 high and centred on 45, the wake stands directly on top of the line.
    Image& wake = kit::Panel(*screen.MusicLine, "wake", kit::kCyan, {0, 45}, {kScaleSize.x - 40, 90}, 6);
    wake.gradient = {Color::White(0), Color::White(0.55f)};
    kit::Panel(*screen.MusicLine, "line", Color::White(), {}, {kScaleSize.x - 40, 10}, 5);

    screen.AnchorsLine = AddMarker(scale, "AnchorsLine", kit::kPink, "paw", -1);
    screen.CtrlNode = AddMarker(scale, "CtrlNode", kit::kCyan, "cat", 1);
}

void AddDelayControls(MusicSettings& screen, Node& page) {
    Node& column = kit::Group(page, "delay", {330, kScaleCentre});
    kit::Pulse(kit::Icon(column, "headphones", "headphones", {0, 440}, 170).node());
    screen.plusButton = kit::IconButton(column, "plusButton", "plus", kit::Cyan, {0, 200}, 170);
    screen.reduceButton = kit::IconButton(column, "reduceButton", "minus", kit::Cyan, {0, -200}, 170);
    screen.CurDelayText = kit::Label(column, "CurDelayText", "", kit::Amount.Sized(84), {0, 22}, {300, 0});
    kit::Label(column, "unit", Text::CalibrationSeconds, kit::Hint, {0, -56}, {300, 0});
}

}  // namespace

void BuildMusicSettings(Node& root) {
    root.name = "MusicSettings";
    root.Add<Canvas>(kCanvasOrder);
    auto& screen = root.Add<MusicSettings>();
    kit::Page(root);
    screen.backButton = kit::PageHeader(root, Text::CalibrationTitle, "backButton");
    AudioSource& clicks = kit::Sound(root, "Adjustment", "adjustment");
    // The player is given the same source whose clip becomes the adjustment track, so the source
    // has to be made first.
    screen.MPlayer = root.Add<MusicPlayer>(clicks);
    screen.adjustmentTrack = clicks.clip();

    AddStep(root, "1", Text::CalibrationStepTap, kit::kPink, 630);
    AddStep(root, "2", Text::CalibrationStepMove, kit::kCyan, 470);
    AddScale(screen, root);
    AddDelayControls(screen, root);
}

}  // namespace qv
