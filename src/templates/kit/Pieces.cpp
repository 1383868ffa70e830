/*
 * Makes the basic pieces: empty groups, layouts, text, pictures, rounded shapes and sound sources.
 * Nearly everything rests on Group, which adds a named child with a place and a size. Picture puts
 * an image on a group, Shape tints one of the kit's pictures, and Rounded slices it so that its
 * corners keep their form. Pieces that stretch over their parent pass an empty size and call
 * Stretch afterwards.
 */
#include "shell/language/LanguageController.h"
#include "templates/kit/Kit.h"

namespace qv::kit {
namespace {

// Of the rounded shapes' art.
constexpr float kArtRadius = 64;
// Two units more than the art's radius, so that the whole curve lies in the corner slices and is
// not stretched.
constexpr float kArtBorder = 66;

// Scales the art's corner to the radius wanted: 40 gives a scale of 40 / 64 = 0.625. The aspect
// must be let go, as Picture turns it on and a panel may have any proportions.
Image& Rounded(Image& image, float radius, Image::Middle middle) {
    image.middle = middle;
    image.keepAspect = false;
    image.border = Vec4(kArtBorder);
    image.borderScale = radius / kArtRadius;
    return image;
}

Image& Shape(Node& parent, std::string name, const std::string& art, Color color, Vec2 at, Vec2 size) {
    Image& image = Picture(parent, std::move(name), "Art/kit/" + art + ".png", at, size);
    image.color = color;
    return image;
}

}  // namespace

Node& Group(Node& parent, std::string name, Vec2 at, Vec2 size) {
    return parent.AddChild(std::move(name)).SetAnchoredPosition(at).SetSizeDelta(size);
}

Node& Fill(Node& parent, std::string name) { return parent.AddChild(std::move(name)).Stretch(); }
Node& Top(Node& parent, std::string name) { return parent.AddChild(std::move(name)).SetAnchor({0.5f, 1}); }
Node& Bottom(Node& parent, std::string name) { return parent.AddChild(std::move(name)).SetAnchor({0.5f, 0}); }

// The group has no size of its own, so `at` is the point about which the children are centred.
Node& Row(Node& parent, std::string name, Vec2 at, float gap) {
    return Group(parent, std::move(name), at).Add<RowLayout>(gap).node();
}

Node& Column(Node& parent, std::string name, Vec2 at, float gap) {
    return Group(parent, std::move(name), at).Add<ColumnLayout>(gap).node();
}

qv::Label& Label(Node& parent, std::string name, Caption caption, TextStyle style, Vec2 at, Vec2 box) {
    // Text of size 44 gets a box 74.8 high, with space for its outline and shadow.
    if (box.y == 0) box.y = style.size * 1.7f;
    Node& node = Group(parent, std::move(name), at, box);
    auto& label = node.Add<qv::Label>(std::move(caption.text), style.size);
    label.color = style.color;
    label.align = style.align;
    label.wrap = style.wraps;
    if (style.outlined) {
        // The outline and the shadow are shares of the text's size: at 50 they come to 5.5 units
        // round the letters and 2.5 below them.
        label.outline = style.size * 0.11f;
        label.outlineColor = label.shadowColor = style.outlineColor;
        label.shadow = {0, -style.size * 0.05f};
    }
    // Only the text was moved out above, so the id can still be read. A caption whose id is 0 gets
    // no controller and keeps the text it was given.
    if (caption.id != 0) node.Add<LanguageController>(caption.id);
    return label;
}

Sprite IconSprite(const std::string& icon) { return Sprite::Load("Art/icons/" + icon + ".png"); }

Image& Icon(Node& parent, std::string name, const std::string& icon, Vec2 at, float size) {
    // The empty address puts off the loading, so that IconSprite alone knows where icons are kept.
    Image& image = Picture(parent, std::move(name), "", at, Vec2(size));
    image.sprite = IconSprite(icon);
    return image;
}

Image& Picture(Node& parent, std::string name, const std::string& address, Vec2 at, Vec2 size) {
    auto& image = Group(parent, std::move(name), at, size).Add<Image>();
    if (!address.empty()) image.sprite = Sprite::Load(address);
    // Without a sprite the image must not show as a plain block of colour.
    image.needsSprite = true;
    image.keepAspect = true;
    // Art lies over the buttons it belongs to and would otherwise take their presses.
    image.takesPointer = false;
    return image;
}

Image& Panel(Node& parent, std::string name, Color color, Vec2 at, Vec2 size, float radius) {
    return Rounded(Shape(parent, std::move(name), "round", color, at, size), radius, Image::Middle::White);
}

Image& Rim(Node& parent, std::string name, Color color, float radius) {
    // The art's line is a sixth of its radius; half of it lies over the parent's edge.
    const float overhang = radius / 10;
    Image& rim =
        Rounded(Shape(parent, std::move(name), "round_line", color, {}, {}), radius + overhang, Image::Middle::Empty);
    rim.node().Stretch(-overhang);
    return rim;
}

Node& Card(Node& parent, std::string name, Vec2 at, Vec2 size) {
    Node& card = Group(parent, std::move(name), at, size);
    // The lip begins 20 units below the top, where the paper hides it, and the paper ends 8 units
    // above the bottom. Those 8 units are what shows of the lip.
    Panel(card, "lip", Color::Hex(0xb7a2e6), {}, {}).node().Stretch(0, 0, 0, 20);
    Image& paper = Panel(card, "paper", kPaper, {}, {});
    paper.gradient = {Color::White(), Color::Hex(0xf0e8ff)};
    paper.node().Stretch(0, 8, 0, 0);
    return card;
}

Image& Disc(Node& parent, std::string name, Color color, Vec2 at, float diameter) {
    return Shape(parent, std::move(name), "circle", color, at, Vec2(diameter));
}

Image& Ring(Node& parent, std::string name, Color color, Vec2 at, float diameter) {
    return Shape(parent, std::move(name), "ring", color, at, Vec2(diameter));
}

Image& Glow(Node& parent, Color color, Vec2 at, float diameter) {
    return Shape(parent, "glow", "glow", color, at, Vec2(diameter));
}

Image& Rays(Node& parent, Color color, Vec2 at, float diameter) {
    Image& rays = Shape(parent, "rays", "rays", color, at, Vec2(diameter));
    // This takes over the picture's roll; to tilt the rays, turn a group round them.
    Spin(rays.node(), 28);
    return rays;
}

// Only loads the clip. Start it through Play, which asks for the player's sound setting first.
AudioSource& Sound(Node& parent, std::string name, const std::string& sound) {
    auto& source = parent.AddChild(std::move(name)).Add<AudioSource>();
    source.SetClip(AudioClip::Load("Sounds/" + sound + ".wav"));
    return source;
}

}  // namespace qv::kit
