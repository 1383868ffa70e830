/*
 * Builds the song list: a page with header and tabs, and a recycling scroller that makes its rows
 * from BuildCellViewRow. That template lays out every part a card may need, many of them on the
 * same spot, and hands them to CellViewRow, so one row can be reused for any song by switching
 * parts on and off. The layout constants are measured from the card's centre and shared by the
 * helpers. BuildNewMusicListUIPanel joins the scroller, the template and the panel.
 */
#include "platform/widgets/scrolling/RecyclingScroller.h"
#include "templates/kit/Kit.h"
#include "templates/screens/Screens.h"
#include "templates/songs/SongPieces.h"
#include "texts/songs.h"
#include "ui/songs/CellViewRow.h"
#include "ui/songs/MultipleCellTypes.h"
#include "ui/songs/NewMusicListUIPanel.h"
#include "ui/spectrum/SongPreview.h"
#include "ui/widgets/toggles/UIToggleRoot.h"

namespace qv {
namespace {

constexpr Vec2 kCardSize{1004, 208};
constexpr Vec2 kCoverAt{-398, 4};
constexpr float kCoverSize = 164;
constexpr float kTextLeft = -290;
constexpr float kRecordsY = -52;
constexpr Vec2 kButtonAt{354, 0};
constexpr Vec2 kButtonSize{252, 108};

// The card of a song that is out of the ordinary: tinted, with a faint emblem.
Node& TintedCard(Node& root, std::string name, Color pale, Color deep, const std::string& emblem) {
    Node& card = kit::Card(root, std::move(name), {}, kCardSize);
    // The parts are looked up by the names kit::Card gives them; the result is used without a
    // check, so a renaming there must be followed here.
    card.Find("paper")->Get<Image>()->gradient = {Lerp(pale, Color::White(), 0.7f), pale};
    card.Find("lip")->Get<Image>()->color = deep;
    // A watermark under the words, big and pale enough that a long title reads over it.
    Image& mark = kit::Icon(card, "emblem", emblem, {150, -6}, 184);
    mark.color = deep.WithAlpha(0.16f);
    mark.node().SetLocalEuler({0, 0, -14});
    return card;
}

void AddGrounds(CellViewRow& card, Node& root) {
    // The three grounds have the same size and place. They are added before the rest of the card,
    // so that all the rest lies over them.
    card.goBG = kit::Card(root, "goBG", {}, kCardSize);
    card.goNewBG = TintedCard(root, "goNewBG", Color::Hex(0xffe9a8), Color::Hex(0xe8a52c), "note");
    card.goActivitesBg = TintedCard(root, "goActivitesBg", Color::Hex(0xffd0e6), Color::Hex(0xf072ac), "paw");
    // A negative margin: the rim reaches 7 beyond the card on each side.
    card.goSelect = kit::Rim(root, "goSelect", kit::kGold, 46).node().Stretch(-7);
}

// The whole cover is the preview's button.
void AddCover(CellViewRow& card, Node& root) {
    card.iconImage = kit::Cover(root, "iconImage", kCoverAt, kCoverSize);
    // Taken right after the cover is made, while it still has its first sprite.
    card.IconDefSprite = card.iconImage->sprite;

    // 20 larger than the cover, so it takes taps 10 beyond each edge.
    card.musicPlayButton = kit::Hotspot(root, "musicPlayButton", kCoverAt, Vec2(kCoverSize + 20));
    Node& sign = kit::Disc(card.musicPlayButton->node(), "sign", Color::White(), {58, -56}, 64).node();
    kit::Disc(sign, "face", kit::kViolet, {}, 54);
    kit::Icon(sign, "icon", "sound", {}, 34);

    Node& shade = kit::Panel(root, "goMusicPlay", kit::kInk.WithAlpha(0.6f), kCoverAt, Vec2(kCoverSize), 30).node();
    card.goMusicPlay = shade;
    card.PlayMusicRawImage = kit::Spectrum(shade, "PlayMusicRawImage", {}, 132);
    Image& spinner = kit::Ring(shade, "goLoadAniamtor", Color::White(), {}, 96);
    spinner.fill = Image::Fill::Clockwise;
    // A full ring would look still while turning; the gap lets the spin be seen.
    spinner.fillAmount = 0.7f;
    card.goLoadAniamtor = kit::Spin(spinner.node(), 0.8f);
}

// Lets callers give the left edge, where kit::Label wants the centre. A left of -290 with a width
// of 500 gives a centre of -40.
Label& LeftLabel(Node& root, std::string name, kit::TextStyle style, Vec2 left, float width) {
    return kit::Label(root, std::move(name), "", style.Left(), left + Vec2(width / 2, 0), {width, 0});
}

void AddRecords(CellViewRow& card, Node& root) {
    constexpr float kStarSize = 52;
    for (const std::string tier : {"star", "crown", "trophy"}) {
        // The tiers share one place. Three marks of 52 are 156 wide, so the centre is -290 + 78 =
        // -212 and the row begins in line with the song's name.
        const auto marks = kit::Stars(root, tier + "Tier", {kTextLeft + kStarSize * 1.5f, kRecordsY}, kStarSize, tier);
        // Marks go into one flat list, stars first, then crowns, then trophies.
        card.goStarList.insert(card.goStarList.end(), marks.begin(), marks.end());
        // Picks up the group that kit::Stars has just added, so nothing else may be added to the
        // root in between.
        card.goStarCrownTrophyList.push_back(root.Children().back());
    }
    kit::Icon(root, "scoreIcon", "medal", {-82, kRecordsY}, 42);
    card.scoreText = LeftLabel(root, "scoreText", kit::CardTitle.Sized(32), {-54, kRecordsY}, 170);

    card.collectionButton = kit::Hotspot(root, "collectionButton", {172, kRecordsY + 2}, {96, 96});
    kit::Icon(card.collectionButton->node(), "heart", "heart", {}, 56);
    // Lies over the full heart at the same size, so hiding or showing it changes which heart is
    // seen.
    card.collectionImage =
        kit::Picture(card.collectionButton->node(), "collectionImage", "Art/songs/heart_pale.png", {}, Vec2(56));
}

void AddButtons(CellViewRow& card, Node& root) {
    // This group and goLcok share one spot, since a song is either open or locked.
    card.goUnlock = kit::Group(root, "goUnlock", kButtonAt);
    card.playButton = kit::Button(*card.goUnlock, "playButton", Text::Play, kit::Go, {}, kButtonSize);

    card.goLcok = kit::Group(root, "goLcok", kButtonAt);
    // Seen only when no button covers it.
    kit::Icon(kit::Disc(*card.goLcok, "lock", kit::kWell, {}, 88).node(), "icon", "lock", {}, 54);
    // The two ways to unlock lie on top of each other and over the lock, which at 88 across is
    // smaller than either button.
    card.videoUnlockButton = kit::Button(*card.goLcok, "videoUnlockButton", Text::Free, kit::Video, {}, kButtonSize);
    card.tokenUnlockButton = kit::Button(*card.goLcok, "tokenUnlockButton", "", kit::Price, {}, kButtonSize);
    card.tokenUnlockText = kit::LabelOf(*card.tokenUnlockButton, "tokenUnlockText");
    // Found by its path, so the price style must keep an icon in the button's content.
    card.tokenUnlockImage = card.tokenUnlockButton->node().Find("content/icon")->Get<Image>();
    // Both currencies are kept at hand, so that a reused row can change its price icon.
    card.goldSprite = kit::IconSprite("coin");
    card.diamondSprite = kit::IconSprite("gem");
}

void AddBadges(CellViewRow& card, Node& root) {
    constexpr Vec2 kLabelAt{-452, 84};
    // The order gives the index: new is 0 and hot is 1. The difficulties below follow suit, hard
    // before expert.
    card.goLabelType = {kit::Badge(root, "new", Text::New, kit::kGreen, kLabelAt),
                        kit::Badge(root, "hot", Text::Hot, kit::kRed, kLabelAt)};
    const auto difficulty = [&root](const char* name, int caption, Color color) -> Node& {
        // Sets the rotation to zero, so the badge lies level whatever tilt it was made with.
        return kit::Badge(root, name, caption, color, {kButtonAt.x, 89}, {180, 48}).SetLocalEuler({});
    };
    card.goDifficultyType = {difficulty("hard", Text::SongHard, Color::Hex(0xf2701d)),
                             difficulty("expert", Text::SongExpert, Color::Hex(0xc2189b))};
}

// It dims the whole card, so that no half-covered word shows beside it.
Node& AddCardNotice(Node& root, std::string name, int caption) {
    Node& notice = kit::Notice(root, std::move(name), {}, caption);
    // Moved to the first place among the children, so that it lies behind the words and not over
    // them.
    kit::Panel(notice, "shade", Color::Hex(0x5a30b8, 0.94f), {}, kCardSize).node().SetSiblingIndex(0);
    return notice;
}

void BuildCellViewRow(Node& root) {
    root.tag = CellViewRow::kTag;
    root.SetSize(kCardSize);
    auto& card = root.Add<CellViewRow>();
    // Order matters from here on: grounds at the bottom, notices last so that they cover the whole
    // card.
    AddGrounds(card, root);
    AddCover(card, root);
    card.musicNameText = LeftLabel(root, "musicNameText", kit::CardTitle.Sized(46), {kTextLeft, 58}, 500);
    card.authorNameText = LeftLabel(root, "authorNameText", kit::CardHint, {kTextLeft, 8}, 500);
    AddRecords(card, root);
    AddButtons(card, root);
    AddBadges(card, root);
    card.goTips = AddCardNotice(root, "goTips", Text::NoVideo);
    card.goGoldTips = AddCardNotice(root, "goGoldTips", Text::SongCostsMore);
}

// A cat keeps the last song company.
void AddListEnd(RecyclingScroller& scroller) {
    constexpr Vec2 kCatAt{0, 200};
    // Room for the cat below the last song: centred 200 up and 300 tall, it fills 50 to 350 of
    // these 400.
    scroller.paddingBottom = 400;
    Node& end = kit::Bottom(scroller.AddContent(), "listEnd");
    kit::Glow(end, kit::kPink.WithAlpha(0.4f), kCatAt, 400);
    kit::Wiggle(kit::Picture(end, "cat", "Art/launch/cat_listening.png", kCatAt, {320, 300}).node(), 5);
    // The two notes get different heights and periods, so they do not move in step.
    kit::Bob(kit::Icon(end, "note", "note", kCatAt + Vec2(-220, 20), 64).node(), 14, 1.5f);
    kit::Bob(kit::Icon(end, "note", "note", kCatAt + Vec2(220, 70), 80).node(), 18, 2.1f);
}

}  // namespace

void BuildNewMusicListUIPanel(Node& root) {
    kit::Screen(root, "NewMusicListUIPanel");
    auto& panel = root.Add<NewMusicListUIPanel>();
    kit::Page(root);
    panel.hideButton = kit::PageHeader(root, Text::Songs, "hideButton");
    panel.preview = kit::Preview(root);

    panel.uIToggleRootMusicList = kit::Tabs(kit::Top(root), "uIToggleRootMusicList",
                                            {Text::SongsForYou, Text::SongsEvents, Text::Hot, Text::New}, {0, -232});
    // Relies on the name kit::Tabs gives that tab, and must come after the tabs are made.
    panel.goRedPoint = kit::RedDot(*panel.uIToggleRootMusicList->node().Find("tab1"), "goRedPoint");

    // Leaves 300 free for the header and the tabs, which stand at -232.
    Node& list = kit::FadeIn(kit::Fill(root, "scroller").Stretch(0, 0, 0, 300));
    auto& scroller = list.Add<RecyclingScroller>();
    scroller.paddingTop = 14;
    AddListEnd(scroller);
    auto& cells = list.Add<MultipleCellTypes>();
    cells.scroller = scroller;
    // The function is handed over, not called; rows are made from it when the list needs them.
    cells.rowCellTemplate = BuildCellViewRow;
    panel.multipleCellTypes = cells;
}

}  // namespace qv
