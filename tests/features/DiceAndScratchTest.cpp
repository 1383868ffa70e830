/*
 * Drives a headless game through the dice squares and the scratch ticket and checks what the
 * player would see. The dice test opens the squares and taps them. The ScratchTicket fixture opens
 * the ticket and keeps a reference to its view; Rub then sends pointer strokes through the game,
 * and the tests read the share rubbed off from the view's Progress. The prize test skips the
 * rubbing and calls the view's own steps in order.
 */
#include <gtest/gtest.h>

#include "features/scratch/ScratchCardManager.h"
#include "platform/scene/Scenes.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/scratching/EraseProgress.h"
#include "support/HeadlessGame.h"
#include "ui/currency/TokensUIPanel.h"
#include "ui/root/InternalUIRootUIPanel.h"

namespace qv {
namespace {

TEST(DiceSquare, ShowsItsKindOfPrizeUntilItIsCollected) {
    HeadlessGame game(GameSetup::Undisturbed());
    game.WaitForLevel();
    game.Do("open PlayDiceItem");
    EXPECT_EQ(game.Text("PlayDiceItem#1"), "X100");
    for (const auto& [number, prize] : {std::pair{1, "goldHead"}, {3, "roleHead"}, {9, "goFree"}}) {
        const std::string square = "PlayDiceItem#" + std::to_string(number);
        // The parts are strings, not character pointers, so the comparison with the prize is of
        // their text.
        for (const std::string part : {"goldHead", "roleHead", "goFree", "goGet"}) {
            EXPECT_EQ(game.IsShown(square + "/" + part), part == prize) << square << part;
        }
        game.Tap(square);
        EXPECT_FALSE(game.IsShown(square + "/" + prize));
        EXPECT_TRUE(game.IsShown(square + "/goGet"));
    }
}

class ScratchTicket : public testing::Test {
protected:
    // The view can be looked up only after the ticket has been opened and has had time to appear.
    ScratchTicket() {
        game.WaitForLevel();
        game.Do("open ScratchCardManager");
        game.Wait(1);
        view = Scenes::World().GetInTree<ScratchCardManager>();
    }

    // One quick stroke from edge to edge, at a height in the window.
    void Rub(int y) {
        for (const char* step : {"down 95 ", "move 445 "}) {
            game.Do(step + std::to_string(y));
            game.Wait(0.05);
        }
        game.Do("up");
        game.Wait(0.05);
    }

    // Declared before the view, so that the reference is let go before the game is taken down.
    HeadlessGame game{GameSetup::Undisturbed()};
    Ref<ScratchCardManager> view;
};

TEST_F(ScratchTicket, MeasuresWhatIsRubbedOffAndRevealsThePrize) {
    EXPECT_EQ(view->Progress->Share(), 0);
    Rub(430);
    const float oneStroke = view->Progress->Share();
    // One stroke should clear 100 of a height of 560, about 0.18.
    EXPECT_NEAR(oneStroke, 100 / 560.f, 0.02f);
    // The same stroke again adds nothing, as the share measures area and not movement.
    Rub(430);
    EXPECT_FLOAT_EQ(view->Progress->Share(), oneStroke);

    view->DisableScratchCard();
    Rub(330);
    EXPECT_FLOAT_EQ(view->Progress->Share(), oneStroke);
    view->EnableScratchCard();
    // Taking a stroke as a band 100 high around its y, 430, 330 and 380 together clear 280 to 480,
    // or 200 / 560 = 0.36, which is too little. The stroke at 490 extends that to 540, or 0.46,
    // and then the ticket counts as done and its share jumps to 1.
    for (const int y : {330, 380}) Rub(y);
    EXPECT_FALSE(game.IsShown("headJ"));
    Rub(490);
    EXPECT_TRUE(game.IsShown("headJ"));
    EXPECT_EQ(view->Progress->Share(), 1);

    view->ResetScratchCard();
    EXPECT_FALSE(view->Progress->isCompleted);
    Rub(430);
    EXPECT_FLOAT_EQ(view->Progress->Share(), oneStroke);
    // Restoring puts foil back, so the stroke that cleared the band now covers it again.
    view->Card->mode = ScratchCard::ScratchMode::Restore;
    Rub(430);
    EXPECT_LT(view->Progress->Share(), 0.02f);
}

TEST_F(ScratchTicket, CountsOnlyThePartOfThePictureThatIsFoil) {
    // With this shape one half of the height counts. The stroke at 530 misses it, and the one at
    // 340 is measured against 280 instead of 560.
    view->Progress->shape = {.width = 1, .height = 2, .values = {90, 80}};
    Rub(530);
    EXPECT_EQ(view->Progress->Share(), 0);
    Rub(340);
    EXPECT_NEAR(view->Progress->Share(), 100 / 280.f, 0.04f);
}

TEST_F(ScratchTicket, DescribesEachKindOfPrize) {
    using enum LandRweardType;
    const struct {
        LandRweardType type;
        const char *shown, *recorded;
    } cases[] = {{None, "Keep up the good work", "Keep up the good work"},
                 {Diamond, "+70", "+70COINS"},
                 {Role, "Limited Role", "Limited Role"},
                 {Music, "Laser Dot", "Laser Dot"},
                 {Free, "Free once", "Free once"},
                 {DiamondAndRole, "Free once", ""}};
    // The view is reused without being cleared. The last row expects the text of the row before it
    // and an empty record, so the order of the rows matters.
    for (const auto& [type, shown, recorded] : cases) {
        GuagualeReward prize{type, 70, "Laser Dot", "LaserDot", {"Art/icons/gift.png"}, ""};
        view->InitData(prize);
        game.Wait(0.5);
        view->EndAnimator();
        EXPECT_EQ(view->cotentText->text, shown);
        EXPECT_EQ(prize.cotent, recorded);
        const Image& revealed = type == Music ? *view->headMusicJ : *view->headJ;
        EXPECT_TRUE(revealed.node().IsActive() && revealed.sprite) << shown;

        view->SetGoldAnimator(type);
        view->GoldAnimator();
        game.Wait(0.3);
        // The tokens are in flight at this moment, and for Diamond alone.
        EXPECT_EQ(!UIRoot().GetTokensUIPanel()->tokenParent->Children().empty(), type == Diamond) << shown;
        // Lets the tokens land, or the next case would find them still there.
        game.Wait(4);
    }
}

}  // namespace
}  // namespace qv
