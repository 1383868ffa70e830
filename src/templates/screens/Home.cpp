/*
 * Builds the home screen: level progress, the song with its best results, side columns of feature
 * tiles, mode tabs, the play row and the steering guide. The builders store their widgets in the
 * fields of the home panel, and some fields are lists whose order matters. Most of the screen
 * hangs under goAnimator, while notices, the revive hint, the backdrop and the guide sit directly
 * on the root. Only the play button gets its click handler here. The whole screen ends up switched
 * off until something shows it.
 */
#include "templates/kit/AdSpace.h"
#include "templates/kit/Kit.h"
#include "templates/screens/Screens.h"
#include "templates/screens/SongTitle.h"
#include "templates/screens/SteeringDemo.h"
#include "texts/screens.h"
#include "ui/home/InternalStartPlayUIPanel.h"
#include "ui/widgets/toggles/UIToggleRoot.h"

namespace qv {
namespace {

using Home = InternalStartPlayUIPanel;

// The side of a square tile, from which the badges and captions on it are placed too.
constexpr float kTile = 128;
// Light enough for a star that is not yet earned to show on it.
constexpr Color kRecordGround = Color::Hex(0x6240c8, 0.92f);
// Measured from the banner's height, so the play row and the mode tabs below it move up together
// if the banner grows.
constexpr float kPlayHeight = kit::kBannerHeight + 204;

// A bar with a numbered stop for each level, which leads to the gift of the card flip.
Image& AddLevelBar(Node& parent, int stops, std::vector<Ref<Label>>& numbers) {
    constexpr float kWidth = 330;
    Image& fill = kit::ProgressBar(parent, "progressImage", kit::kGold, {}, {kWidth, 28});
    for (int i = 1; i <= stops; ++i) {
        // Stops divide the bar evenly, with none at the start and the last at the right end. With
        // five stops they stand at -99, -33, 33, 99 and 165.
        Node& stop = kit::Disc(parent, "stop", kit::kInk, {kWidth * i / stops - kWidth / 2, 0}, 54).node();
        Image& ring = kit::Ring(stop, "ring", kit::kLilac, {}, 54);
        // Appended from left to right, so the list has one label for each stop in that order.
        numbers.push_back(kit::Label(stop, "levelText", "", kit::Small.Sized(30).Plain(), {}, {42, 0}));
        // The looping state reads the bar's fill again and again, so the rings follow any change
        // without being told. Ring and fill are captured by reference, and both live under the
        // same parent as the stop.
        stop.Add<Animator>()
            .AddState("Reached")
            .Drive([&ring, &fill, share = (i - 0.1f) / stops](float) {
                ring.color = fill.fillAmount >= share ? kit::kGold : kit::kViolet;
            })
            .Looping();
    }
    kit::Wiggle(kit::Icon(parent, "gift", "gift", {kWidth / 2 + 62, 4}, 68).node());
    return fill;
}

// The two bars, with five and three stops, lie at the same place, so only one can be shown at a
// time.
void AddLevel(Home& home, Node& top) {
    constexpr Vec2 kBarAt{-80, -92};
    home.lvText = kit::Label(top, "lvText", "", kit::Body.Sized(40), {-322, -92}, {136, 0});
    home.goLevelProgress = kit::Group(top, "goLevelProgress", kBarAt);
    home.progressImage = AddLevelBar(*home.goLevelProgress, 5, home.levelText);
    home.goLevelProgress_2 = kit::Group(top, "goLevelProgress_2", kBarAt);
    home.progressImage_2 = AddLevelBar(*home.goLevelProgress_2, 3, home.levelText_2);
    // The labels were added from left to right. After this the first entry is the rightmost stop,
    // so code that indexes levelText_2 counts from the gift's end.
    std::ranges::reverse(home.levelText_2);
}

// The best results: a line for normal mode and, once it has been played, one for endless mode.
void AddRecords(Home& home, Node& heading) {
    constexpr float kIconSize = 58;
    constexpr Vec2 kLineSize{380, 92};
    constexpr Vec2 kIconsAt{-78, 2};
    Node& records = kit::Row(heading, "records", {0, -166}, 16);
    // Adds a pill to the row and to allImage, which therefore holds the normal line first and the
    // endless line second.
    const auto addLine = [&](std::string name) -> Node& {
        Image& pill = kit::Panel(records, std::move(name), kRecordGround, {}, kLineSize, kLineSize.y / 2);
        home.allImage.push_back(pill);
        return pill.node();
    };
    const auto addScore = [](Node& line, std::string name) -> Label& {
        kit::Label(line, "best", Text::Best, kit::Hint.Sized(30), {92, 21}, {150, 0});
        return kit::Label(line, std::move(name), "", kit::Amount.Sized(38).Plain(), {92, -17}, {150, 0});
    };

    Node& normal = addLine("normal");
    home.allNormalStar = kit::Stars(normal, "allNormalStar", kIconsAt, kIconSize);
    home.maxText = addScore(normal, "maxText");

    Node& endless = addLine("goScoreText");
    // The loop variable is a std::string because a plain literal could not be joined to "Group"
    // with a plus. The three groups lie on top of one another at kIconsAt.
    for (const std::string icon : {"star", "crown", "trophy"}) {
        const auto lit = kit::Stars(endless, icon + "Group", kIconsAt, kIconSize, icon);
        // Stars returns only the icons, so the group is picked up as the line's newest child.
        // Nothing else may be added to the line between these two calls.
        home.allEndlessList.push_back(endless.Children().back());
        // One flat list: all the stars, then the crowns, then the trophies, in the same order as
        // the groups in allEndlessList.
        home.allEndlessStar.insert(home.allEndlessStar.end(), lit.begin(), lit.end());
    }
    home.scoreText = addScore(endless, "scoreText");
    home.goScoreText = endless;
}

// It is laid over the texts in the world, and so keeps to the middle of a tall window as they do.
void AddHeading(Home& home, Node& parent) {
    Node& heading = kit::Group(parent, "song", {0, SongTitle::kHeight});
    home.goBG_2.push_back(heading);
    home.musicNameText =
        kit::Label(heading, "musicNameText", "", kit::Title.Sized(SongTitle::kSize), {}, {SongTitle::kWidth, 0});
    home.musicArtNameText = kit::Label(heading, "musicArtNameText", "", kit::Body.Sized(36), {0, -84}, {700, 0});
    AddRecords(home, heading);
}

// The tabs are 96 high and their top is 104 below the row's centre, which leaves 20 units under
// the play button.
void AddModes(Home& home, Node& bottom) {
    home.goPattern = kit::Group(bottom, "goPattern", {0, kPlayHeight - 152});
    home.patternUIToggleRoot =
        kit::Tabs(*home.goPattern, "patternUIToggleRoot", {Text::ModeNormal, Text::ModeEndless}, {}, {440, 96});
    home.patternUIToggleRoot->node().Get<Image>()->color = kit::kInk.WithAlpha(0.85f);
}

// Tiles that are shown close up towards the top.
Node& SideColumn(Node& parent, std::string name, float side) {
    Node& column = kit::Column(parent, std::move(name), {side * 436, -50}, 104).SetSizeDelta({kTile, 760});
    column.Get<ColumnLayout>()->alignment = {0.5f, 1};
    return kit::SlideIn(column, {side * 60, 0});
}

Button& Tile(Node& parent, std::string name, const std::string& icon, kit::Caption caption, kit::ButtonStyle style,
             Vec2 at = {}) {
    return kit::TileButton(parent, std::move(name), icon, std::move(caption), style, at, kTile);
}

// The result of Find is used unchecked, so this is only for tiles that have a child named "icon".
Node& IconOf(const Button& tile) { return *tile.node().Find("icon"); }

void MarkAsVideo(Button& tile) {
    // The badge is centred 8 units inside the tile's top right corner, at (56, 56), and so hangs
    // partly over the edge.
    Node& mark = kit::Disc(tile.node(), "video", kit::kGold, {kTile / 2 - 8, kTile / 2 - 8}, 60).node();
    kit::Ring(mark, "rim", Color::White(), {}, 62);
    kit::Icon(mark, "icon", "video", {}, 38);
}

void AddFeatures(Home& home, Node& parent) {
    Node& left = SideColumn(parent, "left", -1);
    home.loginRewardButton = Tile(left, "loginRewardButton", "calendar", Text::HomeDaily, kit::Cyan);
    home.goLuckyDraw = Tile(left, "goLuckyDraw", "wheel", Text::HomeSpin, kit::Amber);
    kit::Spin(IconOf(*home.goLuckyDraw), 8);
    home.activitesButton = Tile(left, "activitesButton", "note", "", kit::Violet);
    home.activitesMusicName = kit::LabelOf(*home.activitesButton, "activitesMusicName");
    // Song names vary in length. Wrapped and set from the top, a short one stays close to the tile
    // and a long one grows downwards.
    home.activitesMusicName->wrap = true;
    home.activitesMusicName->vertical = Label::Vertical::Top;
    home.activitesMusicName->node().SetSizeDelta({190, 100}).SetAnchoredPosition({0, -kTile / 2 - 70});
    home.activitesMusicHead = kit::Picture(home.activitesButton->node(), "activitesMusicHead", "", {}, Vec2(kTile));
    // Comes after the picture, which is as large as the tile and would otherwise cover the badge.
    MarkAsVideo(*home.activitesButton);

    Node& right = SideColumn(parent, "right", 1);
    home.challengeLevelButton = Tile(right, "challengeLevelButton", "trophy", Text::HomeChallenge, kit::Violet);
    kit::Wiggle(IconOf(*home.challengeLevelButton));
    home.playVideoButton = Tile(right, "playVideoButton", "heart", Text::HomeHearts, kit::Amber);
    // Scales just the heart inside the tile, so the tile and its touch area keep their size.
    home.loveTransform = kit::Pulse(IconOf(*home.playVideoButton), 1.12f, 0.9f);
    MarkAsVideo(*home.playVideoButton);
    home.playDiceButton = Tile(right, "playDiceButton", "dice", "", kit::Go);
    home.playDiceText = kit::LabelOf(*home.playDiceButton, "playDiceText");
}

void AddPlayRow(Home& home, Node& bottom) {
    home.musicButton = Tile(bottom, "musicButton", "note", Text::Songs, kit::Pink, {-436, kPlayHeight});
    home.goMusicRedPoint = kit::RedDot(home.musicButton->node(), "goMusicRedPoint");
    home.shopButton = Tile(bottom, "shopButton", "cat", Text::Cats, kit::Violet, {436, kPlayHeight});
    home.goShopRedPoint = kit::RedDot(home.shopButton->node(), "goShopRedPoint");

    home.playButton = kit::Button(bottom, "playButton", Text::Play, kit::Go, {0, kPlayHeight}, {500, 168});
    // The home panel is passed along with the handler that uses it, which ties the two together.
    home.playButton->onClick.Add(home, [&home] { home.PlayButtonClick(); });
    kit::Pulse(home.playButton->node(), 1.04f);

    // Rests on the lower right corner of the play button, whose right edge is at 250. The tapping
    // starts and ends at 0.85, so the loop runs smoothly.
    Node& hand = kit::Icon(bottom, "goHand", "hand", {230, kPlayHeight - 36}, 120).node().SetLocalEuler({0, 0, 24});
    hand.Add<Animator>().AddState("Tap", 1.1f).Scale(hand, {{0, 0.85f}, {0.55f, 1.08f}, {1.1f, 0.85f}}).Looping();
    home.goHand.push_back(hand);
}

// The guide covers the whole root, and its card offers two buttons for leaving it, both handed to
// the panel.
void AddGuide(Home& home, Node& root) {
    home.goGuide = kit::Fill(root, "goGuide");
    Node& card = kit::Popup(*home.goGuide, Text::GuideTitle, {920, 1420}, {0, 0});
    AddSteeringDemo(card, {0, 160});
    kit::Label(card, "hint", Text::GuideHint, kit::Body.Plain().Wrapped(), {0, -375}, {800, 130});
    home.guideButton = kit::Button(card, "guideButton", Text::GuideGotIt, kit::Go, {0, -560});
    home.guideCloseButton = kit::CloseButton(card, "guideCloseButton");
}

}  // namespace

void BuildInternalStartPlayUIPanel(Node& root) {
    kit::Screen(root, "InternalStartPlayUIPanel");
    auto& home = root.Add<Home>();
    home.difficulty = {Color::Hex(0x7dffb8), Color::Hex(0xffc94d), Color::Hex(0xff6b8f)};
    // The groups added below this node can be moved or hidden as one, and it has to exist before
    // they are built.
    home.goAnimator = kit::Fill(root, "goAnimator");

    Node& top = kit::SlideIn(kit::Top(*home.goAnimator), {0, 50});
    home.setButton = kit::RoundButton(top, "setButton", "gear", {-456, -92});
    AddLevel(home, top);
    AddHeading(home, *home.goAnimator);
    AddFeatures(home, *home.goAnimator);
    Node& bottom = kit::SlideIn(kit::Bottom(*home.goAnimator), {0, -70});
    AddModes(home, bottom);
    AddPlayRow(home, bottom);

    home.goReviveHint =
        kit::Pulse(kit::Label(root, "goReviveHint", Text::GetReady, kit::Title.Sized(96), {0, 480}).node());
    home.goTap = kit::Notice(root, "goTap");
    home.goActivitesTips = kit::Notice(root, "goActivitesTips");
    home.goBG = kit::Fill(root, "goBG");
    kit::Backdrop(*home.goBG, 0.4f);
    // Added after the backdrop, so the guide lies over it.
    AddGuide(home, root);
    // Left to the end, once the whole tree is built.
    root.SetActive(false);
}

}  // namespace qv
