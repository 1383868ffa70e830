/*
 * Builds a pop-up with a ticket whose prize lies under a foil to be rubbed off. The layers are
 * stacked in the order they are added: ground, prize, celebration, foil. EraseProgress reports how
 * much is gone, and the two handlers at the end drive the hint, the bar and the switch from the
 * plain prize to the celebrated one.
 */
#include "templates/features/ScratchTicket.h"

#include "features/scratch/ScratchCardManager.h"
#include "platform/widgets/scratching/EraseProgress.h"
#include "templates/kit/Kit.h"
#include "texts/house.h"
#include "ui/root/ScreenHelpers.h"

namespace qv {
namespace {

constexpr Vec2 kFoilSize{720, 560};
constexpr Vec2 kTicketAt{0, 50};
constexpr Vec2 kPrizeAt{0, 60};
constexpr Vec2 kPrizeSize{290, 290};
// The share of foil that must go before the ticket counts as finished. The bar is measured against
// it too, so 0.3 erased shows as half full.
constexpr float kRevealShare = 0.6f;

void AddFoil(ScratchCardManager& view, Node& ticket) {
    view.ImageCard = kit::Group(ticket, "ImageCard", {}, kFoilSize).Add<Image>().node();
    view.Card = view.ImageCard->Add<ScratchCard>();
    view.Progress = view.ImageCard->Add<EraseProgress>();
    view.Progress->card = view.Card;
    view.Progress->completeAt = kRevealShare;
    view.ScratchSurfaceSprite = {"Art/scratch/foil.png"};
    view.ScratchSurfaceSpriteHasAlpha = true;
    view.EraseTexture = {"Art/scratch/brush.png"};
    view.MaskShader = "scratchFoil";
}

// Takes the place of the prize that lay under the foil.
Node& AddCelebration(ScratchCardManager& view, Node& ticket) {
    // Its pictures have the same place and size as the prize under the foil, so the change does
    // not make the prize jump.
    Node& cheer = kit::Fanfare(ticket, "celebration", {});
    view.headJ = kit::Picture(cheer, "headJ", "", kPrizeAt, kPrizeSize);
    view.headMusicJ = kit::Picture(cheer, "headMusicJ", "", kPrizeAt, kPrizeSize);
    for (Image* prize : {view.headJ, view.headMusicJ}) kit::Pulse(prize->node(), 1.12f);
    kit::Sparkles(cheer, kPrizeAt, {560, 360});
    cheer.SetActive(false);
    return cheer;
}

}  // namespace

void BuildScratchCardManager(Node& root) {
    kit::Screen(root, "ScratchCardManager");
    auto& view = root.Add<ScratchCardManager>();
    kit::Backdrop(root);
    Node& card = kit::Window(root, "goScratchCard", Text::ScratchTitle, {880, 1000});
    view.goScratchCard = card;
    BindClick(&kit::CloseButton(card), &view, &ScratchCardManager::Hide);

    Node& ticket = kit::Card(card, "ticket", kTicketAt, kFoilSize + 48.f);
    // The ground is 1 unit smaller than the foil on each side, so none of it peeps out round the
    // edge.
    kit::Panel(ticket, "ground", Color::White(), {}, kFoilSize - 2.f, 28).gradient = {kit::kPink, kit::kViolet};
    kit::Rays(ticket, Color::White().WithAlpha(0.7f), kPrizeAt, 440);
    view.head = kit::Picture(ticket, "head", "", kPrizeAt, kPrizeSize);
    view.headMusic = kit::Picture(ticket, "headMusic", "", kPrizeAt, kPrizeSize);
    view.cotentText = kit::Label(ticket, "cotentText", "", kit::Amount.Sized(84), {0, -190}, {660, 0});
    Node& cheer = AddCelebration(view, ticket);
    // The foil comes last to cover everything on the ticket. It also sets view.Progress, which the
    // handlers below need.
    AddFoil(view, ticket);

    Node& hint = kit::Label(card, "hint", Text::ScratchHint, kit::Body, {0, -330}, {780, 0}).node();
    Image& bar = kit::ProgressBar(card, "progress", kit::kGold, {0, -420}, {600, 40});
    view.Progress->onProgress.Add(view, [&bar, &hint, &cheer](float share) {
        hint.SetActive(share < kRevealShare);
        bar.fillAmount = share / kRevealShare;
        // A share under the limit also puts the celebration away, so the screen returns to its
        // scratching state whenever the progress falls back.
        if (share < kRevealShare) cheer.SetActive(false);
    });
    view.Progress->onCompleted.Add(view, [&view, &cheer] {
        view.Card->Uncover();
        view.DisableScratchCard();
        view.EndAnimator();
        // The celebration brings its own copies of the prize, so the ones underneath are hidden to
        // avoid showing it twice.
        SetActive({view.head->node(), view.headMusic->node()}, false);
        cheer.SetActive(true);
    });
}

}  // namespace qv
