/*
 * Lays out the house advertisements under a root node that the caller supplies: a full-screen
 * page, a bottom banner, a medium rectangle, a caption for the native card and an empty cover. The
 * builders share the artwork, the two lines of text and the gold mark. Apart from the caption,
 * each first turns its root into an overlay on a layer. Only the full-screen builder hands back a
 * view, because its buttons and countdown are driven by the caller; nothing here ties them to an
 * action.
 */
#include "templates/ads/HouseAdViews.h"

#include "templates/ads/AdLayers.h"
#include "templates/kit/AdSpace.h"
#include "templates/kit/Kit.h"
#include "texts/ads.h"

namespace qv {
namespace {

const Image::Gradient kNight{Color::Hex(0x3a1a80), Color::Hex(0x1d0c45)};

// A cover in a white frame, or a cat's portrait on a tile of the same shape.
Node& Artwork(Node& parent, const HouseAd& ad, Vec2 at, float size) {
    // The frame is 2.5% of the size but at least 4. At 640 it is 16; at 144 and 116 the share
    // would be 3.6 and 2.9, so the floor applies.
    const float frame = std::max(size * 0.025f, 4.f);
    const float radius = size * 0.17f;
    Node& artwork = kit::Panel(parent, "artwork", Color::White(), at, Vec2(size), radius).node();
    const Vec2 inside(size - 2 * frame);
    if (ad.isCat) {
        // Taking the frame off the radius gives both corners one centre, so the white border keeps
        // its width round them. At 640 the radii are 108.8 and 92.8.
        kit::Panel(artwork, "tile", Color::White(), {}, inside, radius - frame).gradient = {Color::Hex(0x9be8ff),
                                                                                            Color::Hex(0xffa8d4)};
    }
    // A cat is drawn at 90% so that its tile shows around it, while a cover fills the frame.
    kit::Picture(artwork, "picture", "", {}, inside * (ad.isCat ? 0.9f : 1.f)).sprite = ad.picture;
    return artwork;
}

void TwoLines(Node& parent, const HouseAd& ad, float left, float width) {
    // Labels are placed by their centre, so the left edge is moved by half the width: -366 and 660
    // give -36.
    const float x = left + width / 2;
    kit::Label(parent, "title", ad.title, kit::Body.Plain().Left(), {x, 24}, {width, 0});
    kit::Label(parent, "detail", ad.detail, kit::Hint.Sized(30).Left(), {x, -28}, {width, 0});
}

void AddCountdown(Node& parent, FullScreenAdView& view) {
    // The group takes the same place as the continue button, {0, 250}, so only one of the two
    // should be active at a time.
    Node& countdown = kit::Group(parent, "countdown", {0, 250});
    view.countdown = countdown;
    view.countdownText = kit::Label(countdown, "countdownText", "", kit::Amount, {0, 70});
    view.progress = kit::ProgressBar(countdown, "progress", kit::kGold, {0, -10}, {700, 44});
    kit::Label(countdown, "warning", Text::AdEarlyClose, kit::Hint.Sized(34), {0, -84});
}

}  // namespace

Node& AdMark(Node& parent, Vec2 at) {
    Node& mark = kit::Panel(parent, "adMark", kit::kGold, at, {192, 48}, 14).node();
    kit::Label(mark, "label", Text::AdMark, kit::CardTitle.Sized(30), {}, {180, 0});
    return mark;
}

FullScreenAdView BuildFullScreenAd(Node& root, const HouseAd& ad, bool rewarded) {
    MakeOverlay(root, "FullScreenAd", AdLayer::FullScreen);
    kit::Page(root);

    Node& stage = kit::Group(root, "stage", {0, 130});
    const Color light = ad.isCat ? kit::kCyan : kit::kPink;
    kit::Rays(stage, Color::White(0.16f), {}, 1700);
    kit::Glow(stage, light.WithAlpha(0.75f), {}, 1250);
    kit::Label(stage, "pitch", ad.pitch, kit::Title.Sized(70), {0, 510}, {960, 0});
    // The spring moves the outer group and the bob moves the artwork inside it, so the two motions
    // do not overwrite each other.
    kit::Bob(Artwork(kit::SpringIn(kit::Group(stage, "showpiece")), ad, {}, 640));
    kit::Wiggle(kit::Icon(stage, "leftCharm", ad.isCat ? "paw" : "note", {-390, -230}, 150).node());
    kit::Pulse(kit::Icon(stage, "rightCharm", ad.isCat ? "heart" : "star", {385, 260}, 150).node(), 1.15f);
    kit::Sparkles(stage, {}, {900, 800});
    kit::Label(stage, "title", ad.title, kit::Title, {0, -440}, {960, 0});
    kit::Label(stage, "detail", ad.detail, kit::Hint.Sized(46), {0, -535});

    FullScreenAdView view;
    Node& top = kit::Top(root);
    AdMark(top, {-400, -92});
    view.closeButton = kit::RoundButton(top, "closeButton", "close", {446, -92});

    Node& bottom = kit::Bottom(root);
    view.continueButton = kit::Button(bottom, "continueButton", rewarded ? Text::Claim : Text::Continue,
                                      rewarded ? kit::Go.With("gift") : kit::Go, {0, 250});
    kit::SpringIn(view.continueButton->node()).SetActive(!rewarded);
    if (rewarded) AddCountdown(bottom, view);
    AnimateUnscaled(root);
    return view;
}

void BuildBannerAd(Node& root, const HouseAd& ad) {
    MakeOverlay(root, "BannerAd", AdLayer::View);
    Node& strip = kit::Group(kit::Bottom(root), "strip", {0, kit::kBannerHeight / 2}, {1080, kit::kBannerHeight});
    strip.Add<Image>(Color::White()).gradient = kNight;
    // The line is 4 high and its centre lies 2 below the top of the strip, which keeps it flush
    // inside.
    kit::Group(strip, "edge", {0, kit::kBannerHeight / 2 - 2}, {1080, 4}).Add<Image>(kit::kViolet);
    Artwork(strip, ad, {-450, -2}, 116);
    // The artwork ends at -450 + 58 = -392 and the mark begins at 424 - 96 = 328, so the text has
    // from -366 to 294.
    TwoLines(strip, ad, -366, 660);
    AdMark(strip, {424, 0});
}

void BuildMediumRectangleAd(Node& root, const HouseAd& ad) {
    MakeOverlay(root, "MediumRectangleAd", AdLayer::View);
    const Vec2 size = kit::kMediumRectangleSize;
    // The panel is 16 smaller than its space, which leaves a margin of 8 on each side.
    Image& ground = kit::Panel(kit::Bottom(root), "ground", Color::White(), {0, size.y / 2}, size - 16.f, 28);
    ground.gradient = kNight;
    ground.takesPointer = true;
    Node& card = ground.node();
    kit::Rim(card, "rim", kit::kViolet, 28);
    Artwork(card, ad, {0, 0}, 144);
    kit::Label(card, "title", ad.title, kit::Small.Plain(), {0, -104}, {330, 0});
    AdMark(card, {0, 107});
}

void BuildNativeCaption(Node& root, const HouseAd& ad) {
    root.name = "caption";
    TwoLines(root, ad, 80, 570);
}

void BuildAdCover(Node& root) {
    MakeOverlay(root, "FullScreenAd", AdLayer::FullScreen);
    // Zero alpha makes the image invisible, yet it still fills the window.
    kit::Fill(root, "cover").Add<Image>(Color::Black(0));
}

}  // namespace qv
