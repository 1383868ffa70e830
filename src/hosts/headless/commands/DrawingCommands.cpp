/*
 * Times frames and saves pictures. `profile` times a stretch in one go and sums it up, while
 * `timer` and `times` bracket whatever other commands run between them. Both ways use the host's
 * single timer, so a profile drops what a running timer has gathered and leaves the timer off.
 */
#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "hosts/headless/commands/Commands.h"

namespace qv {
namespace {

using Json = nlohmann::ordered_json;
using Frames = std::vector<FrameTimer::Frame>;

double Rounded(double milliseconds) { return std::round(milliseconds * 1000) / 1000; }

// Takes the frames by value because it sorts them. `part` chooses which of a frame's two costs is
// ranked.
Json Percentiles(Frames frames, Cost FrameTimer::Frame::*part) {
    std::ranges::sort(frames, {}, [part](const FrameTimer::Frame& frame) { return (frame.*part).ms; });
    const auto at = [&](double share) {
        if (frames.empty()) return 0.0;
        // The nearest rank, counted from 1. Of 60 frames, p50 is the 30th and p99 is ceil(59.4),
        // the 60th and slowest. A share above zero of at least one frame never gives rank 0, so
        // the subtraction below cannot wrap.
        const auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(frames.size())));
        return Rounded((frames[rank - 1].*part).ms);
    };
    return {{"p50", at(0.5)}, {"p99", at(0.99)}, {"max", at(1)}};
}

void Profile(CommandCall& call) {
    const double seconds = call.arguments.Seconds();
    call.arguments.End();
    // Decides how the time is spent below: through `steer` during a run, otherwise through `wait`.
    // A reply without the field counts as not playing.
    const bool playing = CallCommand(call.host, "state").value("playing", false);

    call.host.Draw();  // Starting the driver and compiling the shaders belong to no frame.
    call.host.timer = FrameTimer();
    CallCommand(call.host, fmt::format("{} {}", playing ? "steer" : "wait", seconds));
    // Takes the frames and turns the timer off in one step.
    const Frames frames = std::exchange(call.host.timer, {})->frames;
    call.reply["frames"] = frames.size();
    call.reply["logicMs"] = Percentiles(frames, &FrameTimer::Frame::logic);
    call.reply["drawMs"] = Percentiles(frames, &FrameTimer::Frame::draw);
}

void SetTimer(CommandCall& call) {
    const std::string mode = call.arguments.Rest("drawn, logic or off");
    if (mode != "drawn" && mode != "logic" && mode != "off") throw CommandError("expected drawn, logic or off");
    // The mode has been checked by now, so a bad one leaves the old timer alone. Setting the same
    // mode again starts an empty list.
    call.host.timer.reset();
    if (mode != "off") call.host.timer = FrameTimer{.draws = mode == "drawn"};
}

void ListTimes(CommandCall& call) {
    call.arguments.End();
    if (!call.host.timer) throw CommandError("the timer is off");
    Json& frames = call.reply["frames"] = Json::array();
    // Takes the frames but leaves the timer on, so the next `times` lists only what came after
    // this one.
    for (const auto& [logic, draw] : std::exchange(call.host.timer->frames, {})) {
        frames.push_back({{"logicMs", Rounded(logic.ms)},
                          {"logicCpuMs", Rounded(logic.mainCpuMs)},
                          {"drawMs", Rounded(draw.ms)},
                          {"drawMainCpuMs", Rounded(draw.mainCpuMs)},
                          {"drawCpuMs", Rounded(draw.cpuMs)}});
    }
}

void Shot(CommandCall& call) {
    const std::string file = call.arguments.Rest("a file name");
    call.host.Draw();
    if (!Renderer::SavePng(call.host.options().size, file)) throw CommandError("cannot write " + file);
}

}  // namespace

void AddDrawingCommands(CommandTable& table) {
    table["profile"] = Profile;
    table["timer"] = SetTimer;
    table["times"] = ListTimes;
    table["shot"] = Shot;
}

}  // namespace qv
