/*
 * Builds the login calendar: six day cards in two rows, and below them a wide card for the seventh
 * day. AddPrizes gives each card its LoginRewardItem and the gold and cat layouts, AddSong adds a
 * third layout to the day cards, and AddClaimedMarks goes on last. The layouts of a card lie on
 * top of each other, and its item holds them all to choose from. The panel component gets the
 * cards, buttons and notices.
 */
#include "features/calendar/LoginRewardItem.h"
#include "features/calendar/LoginRewardUIPanel.h"
#include "templates/features/daily/DailyScreens.h"
#include "templates/kit/Kit.h"
#include "templates/songs/SongPieces.h"
#include "texts/daily.h"
#include "texts/prizes.h"
#include "ui/spectrum/PreviewControls.h"
#include "ui/spectrum/SongPreview.h"

namespace qv {
namespace {

constexpr Vec2 kDaySize{272, 306};
constexpr Vec2 kFinaleSize{868, 290};
// Leaves a gap of 26 between day cards both ways: 298 - 272 and 332 - 306.
constexpr Vec2 kPitch{298, 332};
constexpr float kFirstRow = 440;
constexpr float kBandHeight = 60;

// Where a card has its prize, and the line that gives the gold.
struct Layout {
    Vec2 pictureAt;
    float pictureSize;
    Vec2 amountAt;
    float amountSize;
};

constexpr Layout kDayLayout{{0, 2}, 156, {0, -106}, 38};
constexpr Layout kFinaleLayout{{-200, -34}, 186, {150, -62}, 68};

// The strip across a card's top that names its day.
Label& Band(Node& parent, std::string name, Color color) {
    // The parent must have its size by now. On a day card 306 high the band's middle is at 113 and
    // its top at 143, 10 below the card's edge.
    const Vec2 size{parent.Size().x - 20, kBandHeight};
    Node& band = kit::Panel(parent, "band", color, {0, (parent.Size().y - kBandHeight) / 2 - 10}, size, 30).node();
    return kit::Label(band, std::move(name), "", kit::Small.Sized(36).Plain(), {}, {size.x - 30, 0});
}

Label& Amount(Node& parent, std::string name, const Layout& layout) {
    const float size = layout.amountSize;
    Node& row = kit::Row(parent, "amount", layout.amountAt, size * 0.2f);
    kit::Icon(row, "coin", "coin", {}, size * 1.15f);
    // All widths grow with the text size. At 38 the label has about 175, which with the coin and
    // the gap comes to some 226, inside a day card's 272.
    Label& amount = kit::Label(row, std::move(name), "", kit::CardTitle.Sized(size), {}, {size * 4.6f, 0});
    amount.fitWidth = size * 4.6f;
    return amount;
}

// The card with its gold and cat layouts, over whatever `card` already has as its ground.
LoginRewardItem& AddPrizes(Node& card, const Layout& layout, Color bandColor) {
    auto& item = card.Add<LoginRewardItem>();
    item.dayNumber = Band(card, "dayNumber", bandColor);

    // This lies over the plain ground and the day's band, so it has a band of its own in the same
    // place. The prizes are added after it and stay in front.
    item.goSelect = kit::Fill(card, "goSelect");
    kit::Pulse(kit::Panel(*item.goSelect, "frame", kit::kPink, {}, {}, 50).node().Stretch(-10), 1.02f, 0.9f);
    kit::Panel(*item.goSelect, "warmth", Color::Hex(0xffe488), {}, {}).node().Stretch();
    kit::Rays(*item.goSelect, Color::White(), layout.pictureAt, 230);
    // The glints keep below the day's name.
    kit::Sparkles(*item.goSelect, {0, -kBandHeight / 2}, card.Size() - Vec2(0, kBandHeight + 20));
    item.textDayOne = Band(*item.goSelect, "textDayOne", kit::kPink);

    item.goGold = kit::Group(card, "goGold");
    item.headImage = kit::Picture(*item.goGold, "headImage", "", layout.pictureAt, Vec2(layout.pictureSize * 0.9f));
    item.number = Amount(*item.goGold, "number", layout);

    item.goRole = kit::Group(card, "goRole");
    item.roleHead = kit::Picture(*item.goRole, "roleHead", "", layout.pictureAt, Vec2(layout.pictureSize * 1.08f));
    item.roleNameText = Amount(*item.goRole, "roleNameText", layout);
    return item;
}

// Only day cards get a song, so these fields stay unset on a finale card, and the day layout can
// be used directly.
void AddSong(LoginRewardItem& item) {
    Node& song = kit::Group(item.node(), "goMusic");
    item.goMusic = song;
    item.musicHead = kit::Cover(song, "musicHead", kDayLayout.pictureAt, 140);
    item.previewControls = kit::PreviewButton(song, kDayLayout.pictureAt + Vec2(68, -28), 76);
    item.musicNameText = Amount(song, "musicNameText", kDayLayout);
}

// Call this after the prizes are in place, so that the shade falls over them. The check mark hangs
// from the card itself, in front of the shade, and can be shown apart from it.
void AddClaimedMarks(LoginRewardItem& item, Vec2 checkAt) {
    item.goComplete = kit::Fill(item.node(), "goComplete");
    kit::Panel(*item.goComplete, "shade", Color::Hex(0x5a30b8, 0.5f), {}, {}).node().Stretch();
    item.textDayTwo = Band(*item.goComplete, "textDayTwo", kit::kGreen);
    item.goOne = kit::SpringIn(kit::CheckMark(item.node(), "goOne", checkAt, 76));
}

LoginRewardItem& DayCard(Node& week, int index) {
    // Three columns around the middle, with rows going down. Index 4 is column 1 of row 1, which
    // gives x = 0 and y = 440 - 332 = 108.
    const Vec2 at{(index % 3 - 1) * kPitch.x, kFirstRow - index / 3 * kPitch.y};
    // Each card springs in 0.04 later than the one before; the last day starts at 0.2 and the
    // finale follows at 0.26.
    Node& card = kit::SpringIn(kit::Card(week, "day" + std::to_string(index + 1), at, kDaySize), 0.04f * index);
    LoginRewardItem& item = AddPrizes(card, kDayLayout, kit::kViolet);
    AddSong(item);
    AddClaimedMarks(item, kDayLayout.pictureAt + Vec2(-74, -30));
    return item;
}

// The seventh day takes a whole row.
LoginRewardItem& FinaleCard(Node& week, std::string name, kit::Caption promise) {
    // The third row's middle would be at -224. The finale is 16 lower in height than a day card,
    // so it moves up by 8 to -216, which keeps the gap of 26 above it.
    const Vec2 at{0, kFirstRow - 2 * kPitch.y + (kDaySize.y - kFinaleSize.y) / 2};
    Node& card = kit::SpringIn(kit::Card(week, std::move(name), at, kFinaleSize), 0.26f);
    // The gilding and the glow go on before AddPrizes, as they are the ground for its layers.
    Image& gilding = kit::Panel(card, "gilding", Color::White(), {}, {});
    gilding.gradient = {Color::Hex(0xfff6cf), Color::Hex(0xffcf6b)};
    gilding.node().Stretch(0, 8, 0, 0);
    kit::Glow(card, Color::White(), kFinaleLayout.pictureAt, 250);
    LoginRewardItem& item = AddPrizes(card, kFinaleLayout, Color::Hex(0xe8820c));
    kit::Bob(item.roleHead->node(), 6);
    kit::Wiggle(item.headImage->node());
    kit::Label(card, "promise", std::move(promise), kit::CardTitle.Sized(54).Colored(kit::Pink.outline), {150, 18},
               {460, 0});
    AddClaimedMarks(item, kFinaleLayout.pictureAt + Vec2(-110, -50));
    return item;
}

}  // namespace

void BuildLoginRewardUIPanel(Node& root) {
    kit::Screen(root, "LoginRewardUIPanel");
    auto& panel = root.Add<LoginRewardUIPanel>();
    panel.preview = kit::Preview(root);
    Node& card = kit::Popup(root, Text::CalendarTitle, {960, 1430}, {0, -25});
    panel.closeButton = kit::CloseButton(card);

    Node& week = kit::Group(card, "week", {0, 20});
    for (int i = 0; i < 6; ++i) panel.alItem.push_back(DayCard(week, i));
    // Both finales take the same place and differ in name and promise, so just one of them should
    // show at a time.
    panel.loginBonusOne = FinaleCard(week, "loginBonusOne", Text::PrizeCat);
    panel.loginBonusTwo = FinaleCard(week, "loginBonusTwo", Text::GrandPrize);

    panel.doubleRewardButton = kit::Button(card, "doubleRewardButton", Text::DoubleGold, kit::Video, {0, -464});
    kit::Pulse(panel.doubleRewardButton->node(), 1.04f);
    panel.rewardButton = kit::Button(card, "rewardButton", Text::Claim, kit::Go, {0, -618}, kit::kLesserButton);
    // This stands across the space of the two buttons, so it is for when they are hidden.
    panel.goTomorrow = kit::Group(card, "goTomorrow", {0, -530});
    kit::Icon(*panel.goTomorrow, "icon", "calendar", {-290, 0}, 140);
    kit::Label(*panel.goTomorrow, "label", Text::CalendarTomorrow, kit::Body.Sized(46).Plain().Left().Wrapped(),
               {100, 0}, {570, 150});
    // The notice hangs from the root and comes after the pop-up, so it appears in front of it.
    panel.goTips = kit::Notice(root, "goTips", {0, -256});
    // The screen starts switched off, and whoever opens it has to activate the root.
    root.SetActive(false);
}

}  // namespace qv
