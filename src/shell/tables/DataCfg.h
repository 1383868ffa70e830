#pragma once

#include <map>
#include <string>

#include "shell/tables/Rows.h"
#include "shell/tables/Table.h"

namespace qv {

// The three configuration tables. Each is empty until it has loaded at start-up, and read-only afterwards.
struct DataCfg {
    static inline std::map<std::string, bool> flags;  // Whether each requested table has been parsed.
    static inline Table<datatable_level> datatable_levels;
    static inline Table<cat_house_building> cat_house_buildings;
    static inline Table<language_table> language_tables;

    // A song table without the song that the game falls back on, if one is named, counts as damaged.
    static void Init(const std::string& guideSong = {});
    // No requested table is still on its way.
    static bool hasInit();
};

}  // namespace qv
