/*
 * Turns the JSON form of a chart into a Chart, and supplies the error that ties a broken condition
 * to a cue. Chart::Parse reads the song's fields and its cues by key, with ReadRecord filling in
 * one cue, then refuses speeds that the layout could not work with. Require serves the later
 * layout step, which knows what each cue needs of the ones around it.
 */
#include "level/Chart.h"

#include <fmt/core.h>

#include <map>

#include "platform/assets/JsonRecord.h"
#include "run/level/MapData.h"

namespace qv {

void ReadRecord(const JsonRecord& record, Cue& cue) {
    using enum CueKind;
    static const std::map<std::string, CueKind> kKinds = {
        {"Pad", Pad},         {"Slide", Slide},         {"Swing", Swing},
        {"Accent", Accent},   {"Theme", Theme},         {"Enter2D", Enter2D},
        {"Leave2D", Leave2D}, {"Hold", Hold},           {"HoldPoint", HoldPoint},
        {"Floor", Floor},     {"Raft", Raft},           {"Follow", Follow},
        {"Bead", Bead},       {"FollowEnd", FollowEnd}, {"Partner", Partner},
        {"Finish", Finish},   {"Coin", Coin},           {"CoinLine", CoinLine},
    };
    std::string kind;
    record.Read("kind", kind);
    // Checked before the lookup, so that an unknown name is reported through the record and not as
    // the std::out_of_range of `at`.
    if (!kKinds.contains(kind)) record.Fail("unknown kind of cue");
    cue.kind = kKinds.at(kind);
    record.Read("time", cue.time);
    record.Read("x", cue.x);
    record.Read("line", cue.line);
}

Chart Chart::Parse(std::string_view text) {
    const JsonRecord record = JsonRecord::Parse(text);
    Chart chart;
    record.Read("source", chart.source);
    record.Read("audio", chart.audio);
    record.Read("tempo", chart.tempo);
    record.Read("speed", chart.speed);
    record.Read("speedTwo", chart.speedTwo);
    record.Read("delay", chart.delay);
    record.Read("cues", chart.cues);
    if (chart.speed <= 0 || chart.speedTwo <= 0) record.Fail("the speeds must be positive");
    return chart;
}

void Chart::Require(bool holds, const Cue& cue, std::string_view fault) const {
    if (!holds) throw LevelError(fmt::format("{}:{}: error: at {:.2f} s {}", source, cue.line, cue.time, fault));
}

}  // namespace qv
