#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "hosts/common/Stopwatch.h"
#include "hosts/headless/commands/Commands.h"

namespace qv {
namespace {

nlohmann::ordered_json Percentiles(std::vector<double> times) {
    std::ranges::sort(times);
    const auto at = [&](double share) {
        if (times.empty()) return 0.0;
        const auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(times.size())));
        return std::round(times[rank - 1] * 1000) / 1000;
    };
    return {{"p50", at(0.5)}, {"p99", at(0.99)}, {"max", at(1)}};
}

// Draws and times every frame that the host runs while it lives.
class Profiler {
public:
    explicit Profiler(HeadlessHost& host) : host_(host) {
        host.Draw();  // Starting the driver and compiling the shaders belong to no frame.
        host.afterFrame = [this](double milliseconds) {
            logicMs.push_back(milliseconds);
            const Stopwatch stopwatch;
            host_.Draw();
            drawMs.push_back(stopwatch.Milliseconds());
        };
    }
    ~Profiler() { host_.afterFrame = nullptr; }

    std::vector<double> logicMs;
    std::vector<double> drawMs;

private:
    HeadlessHost& host_;
};

void Profile(CommandCall& call) {
    const double seconds = call.arguments.Seconds();
    call.arguments.End();
    const bool playing = CallCommand(call.host, "state").value("playing", false);

    Profiler profiler(call.host);
    CallCommand(call.host, fmt::format("{} {}", playing ? "steer" : "wait", seconds));
    call.reply["frames"] = profiler.logicMs.size();
    call.reply["logicMs"] = Percentiles(profiler.logicMs);
    call.reply["drawMs"] = Percentiles(profiler.drawMs);
}

void Shot(CommandCall& call) {
    const std::string file = call.arguments.Rest("a file name");
    call.host.Draw();
    if (!Renderer::SavePng(call.host.options().size, file)) throw CommandError("cannot write " + file);
}

}  // namespace

void AddDrawingCommands(CommandTable& table) {
    table["profile"] = Profile;
    table["shot"] = Shot;
}

}  // namespace qv
