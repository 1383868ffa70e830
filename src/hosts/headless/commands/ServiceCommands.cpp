/*
 * Adds the commands that script the outside services and read back what they were asked to do. The
 * ads and headset handlers set fields of the host's scripted services, which those services
 * consult later. The events and haptics handlers report what has piled up since they last ran and
 * clear it.
 */
#include "hosts/common/services/ParameterJson.h"
#include "hosts/headless/commands/Commands.h"
#include "hosts/headless/services/ScriptedServices.h"

namespace qv {
namespace {

using Json = nlohmann::ordered_json;

// Each parameter becomes a two-element array, so an id of 3 comes out as ["id", 3] within the
// outer array.
Json ToPairs(const Parameters& parameters) {
    Json pairs = Json::array();
    for (const auto& [key, value] : parameters) pairs.push_back(Json::array({key, ToJson(value)}));
    return pairs;
}

void SetAds(CommandCall& call) {
    const auto mode = ScriptedAds::ModeNamed(call.arguments.Word("a mode"));
    if (!mode) throw CommandError("expected ready, late, skip, fail or none");
    std::optional<double> revenue;
    if (!call.arguments.Empty()) revenue = call.arguments.Number("an amount in dollars");
    if (revenue && *revenue < 0) throw CommandError("an impression cannot pay less than nothing");
    call.arguments.End();

    // Nothing is set until every argument has passed, so a bad command leaves the earlier script
    // in force. Leaving out the amount clears an earlier revenue.
    call.host.services().ads.mode = *mode;
    call.host.services().ads.revenue = revenue;
}

void ListEvents(CommandCall& call) {
    call.arguments.End();
    Json& events = call.reply["events"] = Json::array();
    for (const ServiceRecord& record : call.host.services().TakeRecords()) {
        events.push_back({{"service", record.service}, {"name", record.name}, {"params", ToPairs(record.parameters)}});
    }
}

void SetHeadset(CommandCall& call) {
    static const std::map<std::string, HeadsetType> kKinds{
        {"none", HeadsetType::None}, {"wired", HeadsetType::Wired}, {"bluetooth", HeadsetType::Bluetooth}};
    const auto kind = kKinds.find(call.arguments.Rest("a kind of headset"));
    if (kind == kKinds.end()) throw CommandError("expected none, wired or bluetooth");
    call.host.services().headset = kind->second;
}

void CountPulses(CommandCall& call) {
    call.arguments.End();
    // Reading resets the count, so each reply covers only the pulses since the one before.
    call.reply["pulses"] = std::exchange(call.host.services().hapticPulses, 0);
}

}  // namespace

void AddServiceCommands(CommandTable& table) {
    table["ads"] = SetAds;
    table["events"] = ListEvents;
    table["headset"] = SetHeadset;
    table["haptics"] = CountPulses;
}

}  // namespace qv
