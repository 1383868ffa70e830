/*
 * Checks the scripted game host itself: how it answers commands, keeps preferences, repeats a
 * script, draws, and finds nodes by path. The first tests talk to a game through Playtest;
 * PlaytestPaths builds cards over a HeadlessGame in this process, where button presses land in a
 * vector that the tests compare.
 */
#include <gmock/gmock.h>

#include "platform/graphics/Texture.h"
#include "platform/scene/Scenes.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "support/HeadlessGame.h"
#include "support/Playtest.h"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(Playtest, AnswersABadLineWithAnErrorAndGoesOn) {
    Playtest game;
    for (const char* line : {"", "dance", "wait", "wait soon", "wait -1", "wait nan", "wait 1 2", "focus", "down 5",
                             "clock yesterday", "tap Nothing", "tap /#", "shown \xff", "shot /no/such/folder/a.png"}) {
        const Reply reply = game.Try(line);
        EXPECT_EQ(reply["ok"], false) << line;
        EXPECT_NE(reply["error"], "") << line;
    }
    // A further command must still be answered after the bad ones.
    game.Wait(0.1);
}

TEST(Playtest, GivenPrefsKeepTheirTypesAndOutliveAKill) {
    Playtest game({.prefs = {{"int", 3}, {"whole float", 3.0f}, {"float", -0.16f}, {"text", "3"}}});
    game.Wait(0.5);
    // A kill leaves no chance to save on quitting, so the values must have been written by then.
    game.Kill();
    game.Relaunch();
    EXPECT_EQ(game.Pref("int").Json(), "3");
    // The decimal point tells the float 3.0 from the int 3.
    EXPECT_EQ(game.Pref("whole float").Json(), "3.0");
    EXPECT_EQ(game.Pref("float").Json(), "-0.16");
    EXPECT_EQ(game.Pref("text").Json(), "\"3\"");
    EXPECT_TRUE(game.Pref("absent").IsNull());
    EXPECT_EQ(game.Pref("KEY_LOGIN_TIME"), 1);
}

TEST(Playtest, TheSameScriptGivesTheSameRepliesWhetherOrNotItDraws) {
    const auto play = [](const std::string& firstMoments) {
        Playtest game;
        game.StartRun();
        // The reply to this one is left out, because a profile reports drawing times, which differ
        // from run to run.
        game.Do(firstMoments);
        std::string replies;
        for (const char* line :
             {"steer 5", "frame 0.2", "focus off", "focus on", "wait 1", "state", "shown", "events"}) {
            replies += game.Do(line).Json() + "\n";
        }
        return replies;
    };
    EXPECT_EQ(play("steer 0.1"), play("profile 0.1"));
}

TEST(Playtest, TheNextFrameSeesThePointerAlsoAfterSteering) {
    Playtest game(GameSetup::Undisturbed());
    game.StartRun();
    game.Steer(0.5);
    for (const char* line : {"down 270 700", "frame 0.01", "move 370 700", "frame 0.01"}) game.Do(line);
    EXPECT_GT(game.State()["x"].Number(), 0.5);
}

TEST(Playtest, DrawsOnDemand) {
    const TemporaryFolder folder;
    Playtest game({.options = {"--size", "270x585"}});
    const Reply profile = game.Do("profile 0.1");
    // 0.1 seconds at 60 frames a second make 6 frames.
    EXPECT_EQ(profile["frames"], 6);
    EXPECT_LE(profile["drawMs"]["p50"].Number(), profile["drawMs"]["max"].Number());

    // The space in the name belongs to the path.
    game.Do("shot " + folder / "a shot.png");
    const auto picture = Texture::Decode(folder.Read("a shot.png"));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width(), 270);
    EXPECT_EQ(picture->height(), 585);
}

// Three cards over the game, the first hidden, each with a button that notes its number.
class PlaytestPaths : public testing::Test {
protected:
    PlaytestPaths() {
        sheet = Instantiate(
            [this](Node& root) {
                root.name = "Sheet";
                root.Add<Canvas>(1000000);
                // Card 0 is added but inactive, so paths must count from card 1.
                for (const int number : {0, 1, 2}) AddCard(root, number).SetActive(number > 0);
            },
            &Scenes::First());
        game.Wait(0.02);
    }

    Node& AddCard(Node& root, int number) {
        // Cards stand 200 apart and buttons are 100 high, so none covers another.
        Node& card = root.AddChild("card").SetAnchoredPosition({0, number * 200});
        Node& button = card.AddChild("row").AddChild("buy").SetSize({300, 100});
        button.Add<Image>(Color::White());
        button.Add<Button>().onClick.Add(button, [this, number] { tapped.push_back(number); });
        button.AddChild("caption").Stretch().Add<Label>(std::to_string(number));
        return card;
    }

    HeadlessGame game;
    Ref<Node> sheet;
    std::vector<int> tapped;
};

TEST_F(PlaytestPaths, NameShownNodesAtAnyDepth) {
    // The number picks among the shown matches of the path up to there. Sheet/buy is the button of
    // card 1, as card 0 is hidden; Sheet/card/buy#2 takes the second buy below a card, that of
    // card 2.
    for (const char* path : {"Sheet/buy", "Sheet/buy#2", "Sheet/card#2/caption", "Sheet/card/buy#2"}) game.Tap(path);
    EXPECT_THAT(tapped, ElementsAre(1, 2, 2, 2));
    // Only two buttons are shown, and names must follow the tree from the outside in.
    EXPECT_FALSE(game.IsShown("Sheet/buy#3"));
    EXPECT_FALSE(game.IsShown("Sheet/buy/card"));
    EXPECT_THAT(game.Texts("Sheet"), ElementsAre("1", "2"));
}

TEST_F(PlaytestPaths, EveryListedNodeCanBeTappedByPathAndByPixel) {
    for (const Reply& node : game.Shown("Sheet")) {
        if (node["text"].IsNull()) continue;
        tapped.clear();
        game.Tap(node["path"].Text());
        game.Do("down " + node["x"].Json() + " " + node["y"].Json());
        game.Do("up");
        game.Wait(0.05);
        // One press comes by path and one by pixel, so card 2 must give 2, 2.
        EXPECT_THAT(tapped, ElementsAre(std::stoi(node["text"].Text()), std::stoi(node["text"].Text()))) << node;
    }
    // Fails if the loop found no node with text and so tested nothing.
    EXPECT_FALSE(tapped.empty());
}

TEST_F(PlaytestPaths, ATapOnSomethingCoveredNamesTheCover) {
    // Added last, the veil lies over the cards and takes the tap.
    sheet->AddChild("veil").Stretch().Add<Image>(Color::Black(0.5f));
    EXPECT_THAT(game.Try("tap Sheet/buy")["error"].Text(), HasSubstr("Sheet/veil"));
    EXPECT_TRUE(tapped.empty());
}

}  // namespace
}  // namespace qv
