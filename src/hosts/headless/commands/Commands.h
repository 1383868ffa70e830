#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <string>

#include "hosts/headless/HeadlessHost.h"
#include "hosts/headless/commands/Arguments.h"

namespace qv {

// One use of a command: it reads its arguments, acts on the host and adds its fields to the reply.
struct CommandCall {
    HeadlessHost& host;
    Arguments arguments;
    nlohmann::ordered_json reply = {{"ok", true}};
};

using CommandTable = std::map<std::string, std::function<void(CommandCall&)>>;

// Carries out a line and gives its reply, so that one command can build on another. Throws CommandError.
nlohmann::ordered_json CallCommand(HeadlessHost& host, const std::string& line);

// The topics, a file each. A new one is also listed in RunCommand.cpp.
void AddTimeCommands(CommandTable& table);
void AddPointerCommands(CommandTable& table);
void AddStateCommands(CommandTable& table);
void AddDrawingCommands(CommandTable& table);
void AddTrackCommands(CommandTable& table);
void AddServiceCommands(CommandTable& table);
void AddOpenCommand(CommandTable& table);
void AddFlawsCommand(CommandTable& table);

// The fields of `state` that tell of the cat and its song; none while there is no cat.
void DescribeRun(nlohmann::ordered_json& reply);

}  // namespace qv
