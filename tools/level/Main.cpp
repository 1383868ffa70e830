// make_level CHART LEVEL: lays a song's chart out as its level.

#include <fmt/core.h>
#include <fmt/os.h>

#include <exception>

#include "level/TrackLayout.h"
#include "platform/core/Content.h"

int main(int argc, char** argv) try {
    if (argc != 3) throw std::runtime_error("usage: make_level CHART LEVEL");
    const auto chart = qv::ReadFile(argv[1]);
    if (!chart) throw std::runtime_error(fmt::format("cannot read {}", argv[1]));
    const std::string level = qv::LayOutTrack(qv::Chart::Parse(*chart)).ToJson();
    auto file = fmt::output_file(argv[2]);
    file.print("{}", level);
    file.close();
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
