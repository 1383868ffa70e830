/*
 * Finds a command by the first word of a line, runs it and writes its reply as JSON. CallCommand
 * lets errors through, so a command that calls another fails with the inner error; only
 * RunCommand's path turns a CommandError into a reply.
 */
#include "hosts/headless/commands/RunCommand.h"

#include "hosts/headless/commands/Commands.h"
#include "platform/Engine.h"

namespace qv {
namespace {

CommandTable AllCommands() {
    CommandTable table;
    AddTimeCommands(table);
    AddPointerCommands(table);
    AddStateCommands(table);
    AddDrawingCommands(table);
    AddTrackCommands(table);
    AddServiceCommands(table);
    AddOpenCommand(table);
    AddFlawsCommand(table);
    return table;
}

nlohmann::ordered_json ReplyTo(HeadlessHost& host, const std::string& line) {
    try {
        return CallCommand(host, line);
    } catch (const CommandError& error) {
        // A fresh reply, so fields that the command filled in before it failed are not shown.
        return {{"ok", false}, {"error", error.what()}};
    }
}

}  // namespace

nlohmann::ordered_json CallCommand(HeadlessHost& host, const std::string& line) {
    static const CommandTable table = AllCommands();
    // The arguments view `line`, which the caller keeps alive throughout the call.
    CommandCall call{host, Arguments(line)};
    const std::string name = call.arguments.Word("a command");
    if (!table.contains(name)) throw CommandError("unknown command '" + name + "'");
    table.at(name)(call);
    // Checked after the command, whose frames may have stopped the game. The reply is then given
    // up for the error.
    if (Engine::Failure()) throw CommandError("the game has stopped: " + *Engine::Failure());
    return std::move(call.reply);
}

std::string RunCommand(HeadlessHost& host, const std::string& line) {
    // The -1 keeps the reply on one line. Bytes that are not UTF-8 are replaced, where the default
    // would throw.
    return ReplyTo(host, line).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace qv
