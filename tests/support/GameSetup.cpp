/*
 * Describes a launch as a plain value and turns it into a command line. The building methods each
 * return a changed copy, so they can be chained and a shared setup stays as it was. `Arguments`
 * comes last: it packs the stored preferences into one JSON text and writes the settings file.
 */
#include "support/GameSetup.h"

#include <nlohmann/json.hpp>

#include "support/TemporaryFolder.h"

namespace qv {

GameSetup GameSetup::PastGuide() {
    return {.prefs = {
                {"ExternalGuide", 4}, {"ExternalResurrectionGuide", 1}, {"GuideInternalStart", 1}, {"MusicGuide_", 1}}};
}

GameSetup GameSetup::Undisturbed() {
    GameSetup setup = PastGuide().With("AutoLoginUIPanelTimer_", "2027_3_1").With("NewRoleOnTrialData_", 2);
    for (const char* done : {"RateUsNumber_", "LuckyDrawStartShow_", "ChallengeLevelStartShow_",
                             "GoLuckyDrawStartUIShow_", "ChallengeLevelStartUIShow_"}) {
        setup.prefs[done] = 1;
    }
    // Each visit uses up one code, and these name no offer.
    for (const char* order : {"_PushAutoOrder_", "_HomePushAutoOrder_"}) setup.prefs[order] = "0_0_0_0_0_0_0_0_0_0";
    return setup;
}

GameSetup GameSetup::Mastered(int songs) const {
    static const std::vector<std::string> kFirstSongs{"CoffinDanceMeme", "SunbeamNap", "OdeToToys", "MidnightTiptoe"};
    GameSetup setup = *this;
    // Takes the songs from the front of the list; more than four makes `at` throw.
    for (int i = 0; i < songs; ++i) setup.prefs["MusicStarCrownCount_" + kFirstSongs.at(i)] = 3;
    return setup;
}

GameSetup GameSetup::With(const std::string& key, PrefValue value) const {
    GameSetup setup = *this;
    // Replaces a value that an earlier step has set, so the last one in a chain wins.
    setup.prefs[key] = std::move(value);
    return setup;
}

std::vector<std::string> GameSetup::Arguments(const TemporaryFolder& folder) const {
    // Made an object explicitly, since an empty `json` would be written as `null` instead of `{}`.
    nlohmann::json stored = nlohmann::json::object();
    // Keeps each value's own type, so a number is not stored as text.
    for (const auto& entry : prefs) std::visit([&](const auto& value) { stored[entry.first] = value; }, entry.second);

    std::vector<std::string> arguments = options;
    const auto add = [&](const char* option, const std::string& value) {
        // An empty value leaves the option out, and the program's own default applies.
        if (!value.empty()) arguments.insert(arguments.end(), {option, value});
    };
    add("--data", folder / "data");
    add("--prefs", stored.dump());
    add("--clock", clock);
    add("--language", language);
    add("--ads", ads);
    add("--seed", std::to_string(seed));
    add("--fps", std::to_string(fps));
    add("--content", content);
    // The field holds the text, but the option takes a path, so the text goes into a file first.
    if (!settings.empty()) add("--settings", folder.Write("settings.json", settings));
    return arguments;
}

}  // namespace qv
