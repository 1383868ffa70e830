/*
 * Builds a popup that offers one of three things: gold, a song or a role. Each has a layout of its
 * own, and the three lie on top of one another in the same card, so just one should be active at a
 * time. The halo, the button that claims the offer and the close button belong to the card and
 * serve all three.
 */
#include "features/offers/PushUIPanel.h"
#include "templates/features/daily/DailyScreens.h"
#include "templates/kit/Kit.h"
#include "templates/songs/SongPieces.h"
#include "texts/daily.h"
#include "ui/spectrum/PreviewControls.h"
#include "ui/spectrum/SongPreview.h"

namespace qv {
namespace {

constexpr Vec2 kPrizeAt{0, 160};
constexpr Vec2 kNameAt{0, -105};
constexpr Vec2 kLineBox{760, 0};

// One kind of offer, with the line that recommends it.
Node& Layout(Node& card, std::string name, kit::Caption pitch) {
    Node& layout = kit::Group(card, std::move(name));
    kit::Label(layout, "pitch", std::move(pitch), kit::Hint.Wrapped(), {0, -228}, {kLineBox.x, 100});
    return layout;
}

Node& Showpiece(Node& layout, std::string name) {
    // The spring and the bobbing act on this group, so whatever is put inside moves along with it.
    return kit::Bob(kit::SpringIn(kit::Group(layout, std::move(name), kPrizeAt), 0.12f), 10);
}

}  // namespace

void BuildPushUIPanel(Node& root) {
    kit::Screen(root, "PushUIPanel");
    auto& panel = root.Add<PushUIPanel>();
    panel.preview = kit::Preview(root);
    Node& card = kit::Popup(root, Text::OfferTitle, {880, 1040});
    panel.closeButton = kit::CloseButton(card);
    kit::Halo(card, kPrizeAt, 280);

    panel.goGold = Layout(card, "goGold", Text::OfferGold);
    panel.goldRect = Showpiece(*panel.goGold, "goldRect");
    kit::Picture(*panel.goldRect, "treasure", "Art/daily/treasure.png", {}, Vec2(430));
    panel.goldText = kit::Label(*panel.goGold, "goldText", "", kit::Amount.Sized(100), kNameAt, kLineBox);

    panel.goSong = Layout(card, "goSong", Text::OfferSong);
    panel.headMusic = kit::Cover(Showpiece(*panel.goSong, "song"), "headMusic", {}, 370);
    // Sits on the cover's lower right corner: the cover reaches 185 from its centre, the button's
    // centre is 170 across and 145 down. It is a child of the layout, not of the showpiece, and so
    // keeps still under the finger while the cover bobs.
    panel.previewControls = kit::PreviewButton(*panel.goSong, kPrizeAt + Vec2(170, -145), 136);
    panel.nameText = kit::Label(*panel.goSong, "nameText", "", kit::Heading.Sized(66), kNameAt, kLineBox);

    panel.goRole = Layout(card, "goRole", Text::OfferRole);
    panel.headRole = kit::Picture(Showpiece(*panel.goRole, "role"), "headRole", "", {}, Vec2(440));
    panel.roleKindText = kit::Label(*panel.goRole, "roleKindText", "", kit::Heading.Sized(66), kNameAt, kLineBox);

    panel.adButton = kit::Button(card, "adButton", Text::Claim, kit::Video, {0, -385});
    kit::Pulse(panel.adButton->node(), 1.04f);
    panel.goTips = kit::Notice(root, "goTips", {0, -186});
}

}  // namespace qv
