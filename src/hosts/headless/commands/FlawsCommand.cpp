// Finds what a careful eye would on a screen: small or cut text, small targets, and things that lie over each other.
#include <fmt/core.h>

#include "hosts/headless/commands/Commands.h"
#include "hosts/headless/commands/ShownTree.h"
#include "platform/core/Screen.h"
#include "platform/text/Font.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/scrolling/ScrollView.h"

namespace qv {
namespace {

// With the slack below taken off, text is reported under 29.5 and a target when its shorter side
// is under 95.5.
constexpr float kLeastTextSize = 30;
constexpr float kLeastTargetSize = 96;
// Forgives rounding, and whatever pulses or bobs.
constexpr float kSizeSlack = 0.5f;
// How far pieces may run into each other, or out of what holds them, before it counts.
constexpr float kOverlapSlack = 6;

// What lies over every screen.
constexpr const char* kOverlays[] = {"BannerAd/strip", "MediumRectangleAd/ground", "AdmobNative/card",
                                     "TokensUIPanel/coinsButton"};

// A text or a target with the room it takes up. For a text that is the room of its letters, not of
// its whole node. The node is borrowed.
struct Piece {
    const Node* node;
    Rect rect;
};

// Both sides of the shared room must exceed the slack, so touching along a strip 200 wide and 5
// high does not count.
bool Overlap(const Rect& a, const Rect& b) {
    const Vec2 shared = a.Intersection(b).Size();
    return shared.x > kOverlapSlack && shared.y > kOverlapSlack;
}

// Lets the inner one stick out by up to the slack on each side. Along one axis, -5 to 104 fits in
// 0 to 100, because the points tested are 1 and 98.
bool Encloses(const Rect& outer, const Rect& inner) {
    return outer.Contains(inner.min + kOverlapSlack) && outer.Contains(inner.max - kOverlapSlack);
}

// The letters' own room, without the air above and below the lines.
Rect InkOf(const Label& label) {
    const TextLayout& layout = label.Layout();
    const Rect box = label.node().WorldRect();
    // Half the letters' size in the world. An extent of 200 x 48 at text size 40 loses 12 of its
    // height, which leaves 200 x 36 before scaling.
    const Vec2 half = (layout.extent - Vec2(0, layout.size * 0.3f)) * Vec2(label.node().WorldScale()) / 2.f;
    Vec2 centre = box.Center();
    // The letters sit in the middle of the box unless aligned to a side, where their edge meets
    // the box's edge.
    if (label.align == TextAlign::Left) centre.x = box.min.x + half.x;
    if (label.align == TextAlign::Right) centre.x = box.max.x - half.x;
    return {centre - half, centre + half};
}

// Each holds the other, so no edge of one is further than the slack from the same edge of the
// other.
bool AreTwins(const Piece& a, const Piece& b) { return Encloses(a.rect, b.rect) && Encloses(b.rect, a.rect); }

// What is in a list can be scrolled into the clear.
const ScrollView* ListOf(const Piece& piece) { return piece.node->GetInParents<ScrollView>(); }

// Does all its work in the constructor. The first two loops report what is wrong with a single
// text or target and collect the pieces; only then can the pieces be compared with each other, the
// window and the overlays.
class Inspection {
public:
    explicit Inspection(const std::string& path) : root_(tree_.Find(path)) {
        for (const Label* label : root_.GetAllInTree<Label>()) {
            if (!label->text.empty() && Canvas::IsShown(label->node())) CheckText(*label);
        }
        for (const Button* button : root_.GetAllInTree<Button>()) {
            if (Canvas::IsShown(button->node())) CheckTarget(button->node());
        }
        // Texts are compared with texts and targets with targets, so a caption on its button is no
        // flaw.
        for (const auto* pieces : {&texts_, &targets_}) {
            CheckApart(*pieces);
            for (const Piece& piece : *pieces) {
                if (!ListOf(piece)) CheckInView(piece);
            }
        }
    }

    std::vector<std::string> flaws;

private:
    void Report(const Node& node, const std::string& flaw) { flaws.push_back(tree_.PathOf(node) + " " + flaw); }

    void CheckText(const Label& label) {
        const TextLayout& layout = label.Layout();
        if (layout.size < kLeastTextSize - kSizeSlack) {
            Report(label.node(), fmt::format("has \"{}\" at size {:.0f}", label.text, layout.size));
        }
        // Checks the letters as laid out, by their codes; one that is lacking is enough for a
        // report.
        if (!std::ranges::all_of(layout.letters, Font::Has, &TextLayout::Letter::code)) {
            Report(label.node(), "has a letter that the typeface lacks");
        }
        texts_.push_back({&label.node(), InkOf(label)});
    }

    void CheckTarget(const Node& node) {
        const Vec2 size = node.Size();
        if (std::min(size.x, size.y) < kLeastTargetSize - kSizeSlack) {
            Report(node, fmt::format("is a target of {:.0f} x {:.0f}", size.x, size.y));
        }
        targets_.push_back({&node, node.WorldRect()});
    }

    // One thing may lie wholly on another: a button on a card, or a caption on its twin in another colour.
    void CheckApart(const std::vector<Piece>& pieces) {
        // Takes each pair once and counts the later piece as the one on top.
        for (auto under = pieces.begin(); under != pieces.end(); ++under) {
            for (auto over = under + 1; over != pieces.end(); ++over) {
                // The address tells which of the two collections this is. A target may lie within
                // an earlier one, but a large target over a smaller earlier one is reported. Texts
                // must match both ways.
                const bool isMeant = &pieces == &targets_ ? Encloses(under->rect, over->rect) : AreTwins(*under, *over);
                // Scrolling can move pieces apart unless they share a list or are both outside
                // any.
                if (isMeant || ListOf(*under) != ListOf(*over)) continue;
                if (Overlap(under->rect, over->rect)) Report(*under->node, "lies under " + tree_.PathOf(*over->node));
            }
        }
    }

    void CheckInView(const Piece& piece) {
        // The canvas has its origin in the middle, so a width of 1080 runs from -540 to 540.
        const Vec2 half = Screen::CanvasSize() / 2.f;
        if (!Encloses({-half, half}, piece.rect)) Report(*piece.node, "leaves the window");
        for (const char* path : kOverlays) {
            const Node* overlay = FindOverlay(path);
            // An overlay that cannot be found covers nothing, and an overlay's own contents do not
            // lie under it.
            if (!overlay || piece.node->IsWithin(*overlay)) continue;
            if (Overlap(piece.rect, overlay->WorldRect())) Report(*piece.node, fmt::format("lies under {}", path));
        }
    }

    const Node* FindOverlay(const char* path) const {
        // A missing overlay is normal, so the error from Find must not end the whole command. The
        // path to inspect is looked up without this guard, and a bad one becomes the reply's
        // error.
        try {
            return &tree_.Find(path);
        } catch (const CommandError&) {
            return nullptr;
        }
    }

    // Must be declared before root_, which is found in it: members are initialised in order of
    // declaration.
    const ShownTree tree_;
    const Node& root_;
    std::vector<Piece> texts_, targets_;
};

}  // namespace

void AddFlawsCommand(CommandTable& table) {
    table["flaws"] = [](CommandCall& call) { call.reply["flaws"] = Inspection(call.arguments.Rest("a path")).flaws; };
}

}  // namespace qv
