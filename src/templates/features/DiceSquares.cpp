/*
 * Builds the node trees of two kinds of square for a dice game and hands their parts to the
 * components that run them. Both stand on the same raised slab. The ordinary square holds all its
 * possible contents at once, for PlayDiceItem to choose from, along with an animator for the
 * moment it is collected.
 */
#include "templates/features/DiceSquares.h"

#include "features/dice/PlayDiceItem.h"
#include "templates/kit/Kit.h"

namespace qv {
namespace {

constexpr Vec2 kSquareSize{260, 260};

// Three panels, back to front: a dark lip 14 lower, a pale edge, and a face 20 smaller, which
// leaves 10 of the edge on each side. The corner radius drops by the same 10, from 52 to 42, so
// the rim keeps its width round the corners.
Node& Slab(Node& root, std::string name, Color color) {
    Node& slab = kit::Fill(root, std::move(name));
    kit::Panel(slab, "lip", Lerp(color, kit::kInk, 0.45f), {0, -14}, kSquareSize, 52);
    kit::Panel(slab, "edge", Lerp(color, Color::White(), 0.75f), {}, kSquareSize, 52);
    kit::Panel(slab, "face", Color::White(), {}, kSquareSize - 20.f, 42).gradient = {Lerp(color, Color::White(), 0.35f),
                                                                                     color};
    return slab;
}

}  // namespace

void BuildPlayDiceItem(Node& root) {
    root.name = "PlayDiceItem";
    root.SetSize(kSquareSize);
    auto& square = root.Add<PlayDiceItem>();
    square.goNormal = Slab(root, "goNormal", kit::kCyan);
    square.goGet = Slab(root, "goGet", kit::kViolet);
    Node& stamp = kit::Disc(*square.goGet, "stamp", kit::kGreen, {}, 136).node();
    kit::Icon(stamp, "check", "check", {}, 80);
    // The collected look starts hidden, so the square first shows its normal slab.
    square.goGet->SetActive(false);

    square.goldHead = kit::Picture(root, "goldHead", "", {0, 32}, {136, 136});
    square.goldText = kit::Label(square.goldHead->node(), "goldText", "", kit::Body.Sized(50), {0, -104}, {220, 0});
    square.roleHead = kit::Picture(root, "roleHead", "", {}, {210, 210});
    square.goFree = kit::Group(root, "goFree");
    kit::Wiggle(kit::Icon(*square.goFree, "die", "dice", {0, 32}, 130).node());
    kit::Label(*square.goFree, "label", Text::Free, kit::Body.Sized(46), {0, -72}, {220, 0});

    // The ripple hangs from the root and is not hidden with goGet, so it starts fully transparent;
    // "In" makes it visible and fades it out again.
    Node& ripple = kit::Ring(root, "ripple", kit::kGold, {}, 300).node().SetOpacity(0);
    square.getAnimator = root.Add<Animator>();
    // "Rest" has no keys and moves nothing.
    square.getAnimator->AddState("Rest");
    square.getAnimator->AddState("In", 0.5f)
        .Scale(stamp, {{0, 1.9f}, {0.3f, 1, Ease::OutBack}})
        .Scale(ripple, {{0, 0.4f}, {0.5f, 1.5f, Ease::OutCubic}})
        .Opacity(ripple, {{0, 1}, {0.5f, 0}});
}

void BuildEndPlayDiceItem(Node& root) {
    root.name = "EndPlayDiceItem";
    Slab(root.SetSize(kSquareSize), "slab", kit::kPink);
    kit::Rays(root, Color::White().WithAlpha(0.7f), {}, 240);
    root.Add<EndPlayDiceItem>().goHead = kit::Pulse(kit::Icon(root, "goHead", "trophy", {}, 170).node());
    kit::Sparkles(root, {}, kSquareSize);
}

}  // namespace qv
