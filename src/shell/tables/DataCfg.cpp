/*
 * Fills the three tables from JSON and keeps track of which are ready. Each request lowers its
 * table's flag and gives the loader a parser that turns the text into rows, checks them and raises
 * the flag. A JsonError on the way makes the loader run the same parser on the built-in copy. The
 * game can wait on the flags before it reads a table.
 */
#include "shell/tables/DataCfg.h"

#include <algorithm>
#include <charconv>

#include "platform/assets/JsonRecord.h"
#include "shell/records/Limits.h"
#include "shell/tables/ConfigLoader.h"

namespace qv {

// An endless pass runs at no less than half the song's speed, and no more than four times.
constexpr float kLeastSpeedAdd = -0.5f;
constexpr float kMostSpeedAdd = 3;

static void ReadRecord(const JsonRecord& json, datatable_level& row) {
    json.Read("id", row.id);
    json.Read("group", row.group);
    json.Read("musicName", row.musicName);
    json.Read("artName", row.artName);
    json.Read("musicPath", row.musicPath);
    json.Read("headSprite", row.headSprite);
    json.Read("scene", row.scene);
    json.Read("baseSpeed", row.baseSpeed);
    json.Read("difficultyType", row.difficultyType, DifficultyType::None, DifficultyType::Expert);
    json.Read("gold", row.gold, 0, Limits::kGold);
    json.Read("ad", row.ad);
    json.Read("musicUnlockType", row.musicUnlockType, MusicUnlockType::None, MusicUnlockType::Diamond);
    json.Read("builtin", row.builtin);
    json.Read("disable", row.disable);
    json.Read("labelType", row.labelType, LabelType::None, LabelType::New);
    json.Read("musicType", row.musicType);
    json.Read("newSortId", row.newSortId);
    json.Read("endOrder", row.endOrder);
    json.Read("speedAdd", row.speedAdd, kLeastSpeedAdd, kMostSpeedAdd);
    // Pads a short list with zeros and leaves a longer one whole: {0.2} becomes {0.2, 0, 0}, so
    // the passes run at 1.2, 1 and 1 times the speed.
    row.speedAdd.resize(std::max<std::size_t>(row.speedAdd.size(), 3));  // A pass without an entry is no faster.
}

static void ReadRecord(const JsonRecord& json, cat_house_building& row) {
    json.Read("id", row.id);
    json.Read("type", row.type);
    json.Read("floor", row.floor);
    json.Read("selectableConditions", row.selectableConditions);
    // The lower bound is below zero, so code that uses an entry must expect negative ones.
    json.Read("unlockNumber", row.unlockNumber, -Limits::kVideos, Limits::kGold);
    json.Read("icon", row.icon);
    json.Read("floorUnlock", row.floorUnlock);
}

static void ReadRecord(const JsonRecord& json, language_table& row) {
    json.Read("id", row.id);
    json.Read("English", row.English);
    json.Read("Chinese", row.Chinese);
    json.Read("Russian", row.Russian);
    json.Read("Vietnamese", row.Vietnamese);
    json.Read("Indonesian", row.Indonesian);
    json.Read("Portuguese", row.Portuguese);
}

// A table is a JSON object whose member names are the row ids. One bad name or row rejects the
// whole table.
template <class Row>
static void ReadRecord(const JsonRecord& json, Table<Row>& table) {
    for (const auto& [key, row] : json.Members()) {
        int id = 0;
        const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), id);
        // The parse stops at the first character that is not a digit, so "12a" would pass as 12
        // without the check of the end. An empty name or one too large for an int sets the error.
        if (error != std::errc() || *end != '\0') row.Fail("the name of a row must be a number");
        // The row is filed under the member's name, not its "id" field. "7" and "07" are the same
        // id: the later row replaces the earlier one but keeps its place in the order.
        table.Set(id, row.template As<Row>());
    }
    if (table.size() == 0) json.Fail("the table has no rows");
}

template <class Row>
static void Request(
    const std::string& name, Table<Row>& table, std::function<void()> check = [] {}) {
    // Lowered before the load begins, so that a parser that runs during the call has the last
    // word.
    DataCfg::flags[name] = false;
    ConfigLoader::Load(name, [name, &table, check](const std::string& text) {
        // A parse that throws leaves the table as it was, but the check runs on rows already in
        // place. If it throws, they stay until the built-in copy overwrites them.
        table = JsonRecord::Parse(text).As<Table<Row>>();
        check();
        // Comes last, so a table that failed its check does not count as ready.
        DataCfg::flags[name] = true;
    });
}

void DataCfg::Init(const std::string& guideSong) {
    Request("datatable_level", datatable_levels, [guideSong] {
        // With no song named, any table that parses will do. The built-in copy has to pass this
        // check too.
        if (guideSong.empty() || std::ranges::count(datatable_levels, guideSong, &datatable_level::musicPath) > 0)
            return;
        throw JsonError("it lacks the tutorial's song, " + guideSong);
    });
    Request("cat_house_building", cat_house_buildings);
    Request("language_table", language_tables);
}

bool DataCfg::hasInit() {
    // True as well when nothing has been requested, so the answer means something only after Init.
    return std::ranges::all_of(flags, [](const auto& flag) { return flag.second; });
}

}  // namespace qv
