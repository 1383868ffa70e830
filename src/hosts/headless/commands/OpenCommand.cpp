/*
 * Opens a screen or item by its class name, from a fixed table of openers. Two openers go through
 * the UI root's getters; the others build a template under the root's parent for normal panels
 * and, where needed, fill it from the game's tables or with sample data. All of them need the
 * root, so Open checks for it before calling one and lays out the canvas afterwards.
 */
#include "features/carousel/NewRoleUIPanel.h"
#include "features/dice/PlayDiceItem.h"
#include "features/house/BuildLoading.h"
#include "features/scratch/ScratchCardManager.h"
#include "hosts/headless/commands/Commands.h"
#include "platform/motion/Tween.h"
#include "platform/scene/Scenes.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "run/avatar/BaseBall.h"
#include "shell/state/GameCacheData.h"
#include "shell/tables/AssetUtility.h"
#include "shell/tables/DataCfg.h"
#include "templates/features/DiceSquares.h"
#include "templates/features/ScratchTicket.h"
#include "templates/kit/Kit.h"
#include "templates/widgets/WidgetTemplates.h"
#include "texts/house.h"
#include "ui/root/InternalUIRootUIPanel.h"
#include "ui/widgets/combo/ComboUIPanel.h"
#include "ui/widgets/lists/UIListView.h"

namespace qv {
namespace {

// Gives back the new node, so that the caller can fetch its component and fill it in.
Node& AddScreen(const Template& build) { return Instantiate(build, UIRoot().normalUIPanelParent); }

// Every judgement in turn, rising from the cat's head.
void OpenJudgements() {
    auto& panel = *AddScreen(BuildComboUIPanel).Get<ComboUIPanel>();
    panel.Init();
    const BaseBall* cat = Scenes::World().GetInTree<BaseBall>();
    // Without a cat the judgements rise from the same height above the world's origin.
    const Vec3 point = (cat ? cat->node().Position() : Vec3(0)) + Vec3(0, 1.2f, 0);
    float delay = 0;
    // If `times` and `timesTwo` add up to d, these show after 0, d and 2d. The number and the
    // point are captured by value because the calls outlast this loop.
    for (int number : {1, 2, -1}) {
        Tween::After(panel, delay, [&panel, point, number] { panel.Show(point, number); });
        delay += panel.times + panel.timesTwo;
    }
}

void OpenListOfSongs() {
    auto& list = *AddScreen(BuildUIListView).GetInTree<UIListView>();
    for (const datatable_level& song : DataCfg::datatable_levels) {
        const Node& item = *list.AddItem(0, false);
        // The three names must match nodes in the item's template, because what Find gives is used
        // without a check.
        item.Find("cover")->Get<Image>()->sprite = Sprite::Load(AssetUtility::GetMusicIconPath(song.headSprite));
        item.Find("title")->Get<Label>()->text = song.musicName;
        item.Find("hint")->Get<Label>()->text = song.artName;
    }
}

// The board's squares laid side by side, and a free roll. A tap collects one.
void OpenDiceSquares() {
    // The close button captures the page's root by reference and destroys the whole page, squares
    // included.
    Node& page = AddScreen([](Node& root) {
        kit::Screen(root, "DiceSquares");
        kit::Page(root);
        kit::PageHeader(root, Text::DiceBoardTitle, "closeButton").onClick.Add(root, [&root] { root.Destroy(); });
    });
    Node& board = kit::Group(page, "board", {}, {900, 1240});
    // Three squares of 260 with gaps of 50 take 880 of the width of 900, and four rows with gaps
    // of 60 take 1220 of the height of 1240.
    board.Add<GridLayout>(3, Vec2(260), Vec2(50, 60));
    // A copy, so that the free roll added below does not get into the game's own data.
    std::vector<PlayDiceDatas> records = GameCacheData::Instance->playDiceDatas;
    records.push_back({.landRweardType = LandRweardType::Free});
    for (const PlayDiceDatas& record : records) {
        auto& square = Instantiate<PlayDiceItem>(BuildPlayDiceItem, &board);
        square.Show(record);
        // The button sits on the square's own node, and the handler is added with the square as
        // its owner, so the captured reference is used only in connection with a living square.
        square.node().Add<Button>().onClick.Add(square, [&square] { square.GoldAnimator(); });
    }
    // Added after the records, so it takes the last place on the board.
    Instantiate(BuildEndPlayDiceItem, &board);
}

// The prize is for show: it is not granted.
void OpenScratchCard() {
    auto& view = *AddScreen(BuildScratchCardManager).Get<ScratchCardManager>();
    GuagualeReward prize{
        .landRweardType = LandRweardType::Diamond, .diamondNumber = 500, .head = {"Art/icons/coins.png"}};
    view.Show(nullptr);
    view.InitData(prize);
}

// The screens that the game has no way into.
const std::map<std::string, void (*)()> kOpeners = {
    {"BuildLoading", [] { UIRoot().GetBuildLoading()->Show(true); }},
    {"ComboUIPanel", OpenJudgements},
    {"NewRoleUIPanel", [] { UIRoot().GetNewRoleUIPanel()->Show(*UIRoot().GetInternalStartUIPanel()); }},
    {"PlayDiceItem", OpenDiceSquares},
    {"ScratchCardManager", OpenScratchCard},
    {"UIListView", OpenListOfSongs},
    {"UIViewPager", [] { AddScreen(BuildUIViewPager); }},
};

// Reads and checks everything before it acts, so a wrong name, a leftover word or a missing root
// opens nothing.
void Open(CommandCall& call) {
    const std::string name = call.arguments.Word("a class");
    call.arguments.End();
    if (!kOpeners.contains(name)) throw CommandError("there is no way to open '" + name + "'");
    if (!InternalUIRootUIPanel::Instance) throw CommandError("no level is loaded");
    kOpeners.at(name)();
    // Lays out the new nodes at once rather than in the next frame, so that a following command
    // finds them in place.
    Canvas::Layout();
}

}  // namespace

void AddOpenCommand(CommandTable& table) { table["open"] = Open; }

}  // namespace qv
