// make_level CHART LEVEL: lays a song's chart out as its level.

#include "FileTool.h"
#include "level/TrackLayout.h"

int main(int argc, char** argv) {
    return qv::RunFileTool(argc, argv, "make_level CHART LEVEL",
                           [](const std::string& chart) { return qv::LayOutTrack(qv::Chart::Parse(chart)).ToJson(); });
}
