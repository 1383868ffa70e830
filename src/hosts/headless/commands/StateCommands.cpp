/*
 * Answers questions about the game without changing it: its general state, the nodes on show, and
 * a stored preference. Each handler reads the platform's current values and writes them into the
 * reply. The list of nodes pairs what the canvas says is shown with a path from a fresh ShownTree,
 * so a script can pass that path back to name the same node.
 */
#include <fmt/core.h>

#include "hosts/headless/commands/Commands.h"
#include "hosts/headless/commands/Screens.h"
#include "hosts/headless/commands/ShownTree.h"
#include "platform/Engine.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Prefs.h"
#include "platform/widgets/Canvas.h"
#include "shell/state/GameCacheData.h"

namespace qv {
namespace {

using Json = nlohmann::ordered_json;

// Straight from the store: asking the game would validate the song, and looking must change nothing.
std::string CurrentSong() {
    return GameCacheData::Instance ? Prefs::GetString("PlayerPlayMusicID_", GameCacheData::Instance->GuideMusicName)
                                   : "";
}

void State(CommandCall& call) {
    call.arguments.End();
    call.reply["screens"] = ShownScreens();
    call.reply["song"] = CurrentSong();
    call.reply["scene"] = Scenes::Active().name;
    call.reply["seconds"] = Time::UnscaledNow();
    call.reply["clock"] = Clock::Now().ToIso();
    call.reply["fullScreenAd"] = Engine::IsCovered();
    // Adds the fields of the run to the same reply, or nothing when no run with a ball exists.
    DescribeRun(call.reply);
}

Json Describe(const Canvas::Shown& shown, const ShownTree& tree) {
    Json entry{{"path", tree.PathOf(*shown.node)}};
    if (!shown.text.empty()) entry["text"] = shown.text;
    entry["tappable"] = shown.tappable;
    // The centre is given in whole pixels, rounded to the nearest.
    const Vec2 centre = Screen::ToPixel(shown.node->WorldRect().Center());
    entry["x"] = std::lround(centre.x);
    entry["y"] = std::lround(centre.y);
    return entry;
}

void Shown(CommandCall& call) {
    // Built anew for each command, since nodes may have appeared or gone since the last one. An
    // unknown path throws before the reply gets a list.
    const ShownTree tree;
    const Node& root = call.arguments.Empty() ? Scenes::World() : tree.Find(call.arguments.Rest("a path"));
    Json& nodes = call.reply["nodes"] = Json::array();
    for (const Canvas::Shown& shown : Canvas::ListShown()) {
        if (shown.node->IsWithin(root)) nodes.push_back(Describe(shown, tree));
    }
}

// Serves the held types other than float, for which the plain overload below is the better match.
Json ToJson(const auto& value) { return value; }

// By way of its shortest text, so that -0.16 does not come back as -0.1599999964237213.
Json ToJson(float value) { return std::stod(fmt::format("{}", value)); }

void ReadPref(CommandCall& call) {
    const auto value = Prefs::Get(call.arguments.Rest("a key"));
    // An absent key gives null, which a script can tell from a stored empty string or zero.
    call.reply["value"] = value ? std::visit([](const auto& held) { return ToJson(held); }, *value) : Json();
}

}  // namespace

void AddStateCommands(CommandTable& table) {
    table["state"] = State;
    table["shown"] = Shown;
    table["pref"] = ReadPref;
}

}  // namespace qv
