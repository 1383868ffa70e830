/*
 * Turns the words of the command line into the options of a headless run. Most options are written
 * and checked in place by the parser. The stored keys, the clock and the size go into local
 * variables first and are converted once parsing is done. A mistake found here is thrown as an
 * Exit that names the option.
 */
#include "hosts/headless/HeadlessOptions.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace qv {
namespace {

Exit Mistake(std::string_view option, std::string_view complaint) {
    return {Exit::kBadInput, fmt::format("{}: {}", option, complaint)};
}

PrefValue ToPrefValue(const std::string& key, const nlohmann::json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number_float()) return value.get<float>();
    // JSON integers may be wider than an int. 3000000000 changes when narrowed, so the comparison
    // fails and it falls through to the complaint, as do booleans, nulls, lists and objects.
    if (value.is_number_integer() && value.get<double>() == value.get<int>()) return value.get<int>();
    throw Mistake("--prefs", fmt::format("\"{}\" must be a 32-bit integer, a float or a string", key));
}

std::map<std::string, PrefValue> ParsePrefs(const std::string& text) {
    // With exceptions turned off, malformed text gives a discarded value. That is not an object
    // either, so it meets the same complaint as a bare list.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) throw Mistake("--prefs", "must be a JSON object");
    std::map<std::string, PrefValue> prefs;
    for (const auto& entry : json.items()) prefs.emplace(entry.key(), ToPrefValue(entry.key(), entry.value()));
    return prefs;
}

DateTime ParseClock(const std::string& text) {
    if (const auto clock = DateTime::FromIso(text)) return *clock;
    throw Mistake("--clock", "must be a date and time such as 2027-03-01T09:00:00");
}

}  // namespace

HeadlessOptions HeadlessOptions::Parse(const std::vector<std::string>& arguments) {
    HeadlessOptions options;
    // Parses to an empty map, so that nothing is stored when the option is absent.
    std::string prefs = "{}";
    std::string clock = "2027-03-01T09:00:00";
    // Starts from the default size, which therefore survives the copy back below when no size is
    // given.
    std::vector<int> size{options.size.width, options.size.height};

    CLI::App app("Plays Quorvina by the commands on standard input; see docs/playtest.md.", "playtest");
    app.add_option("--prefs", prefs, "Keys to store before the game starts")->type_name("JSON");
    app.add_option("--clock", clock, "The local date and time at the start")->type_name("DATE");
    app.add_option("--language", options.language, "The system's language")
        ->check(CLI::IsMember({"en", "ru", "vi", "id", "pt"}));
    app.add_option("--seed", options.seed, "Of the game's random numbers");
    app.add_option("--fps", options.fps, "Frames a second")->check(CLI::Range(1, 1000));
    app.add_option("--ads", options.ads, "How advertisements behave")
        ->check(CLI::IsMember({"ready", "late", "skip", "fail", "none"}));
    app.add_flag("--house-ads", options.houseAds, "Shows the desktop's advertisements, which wait to be closed");
    app.add_flag("--consent-form", options.consentForm, "Shows the consent form, which waits for an answer");
    app.add_option("--notification", options.launchNotification, "Starts as if this notification had been tapped");
    app.add_option("--content", options.contentFolder, "In place of the built content")->check(CLI::ExistingDirectory);
    // 540x1170 is split at the x into two numbers, each of which must lie within the range. A
    // single number is refused.
    app.add_option("--size", size, "The window in pixels, as 540x1170")
        ->delimiter('x')
        ->expected(2)
        ->check(CLI::Range(16, 4096));
    // The options are bound by reference to the locals above, so the conversions below must wait
    // until this has filled them.
    ParseCommandLine(app, options, arguments);

    if (options.dataFolder.empty()) throw Mistake("--data", "is required");
    options.prefs = ParsePrefs(prefs);
    options.clock = ParseClock(clock);
    options.size = {size[0], size[1]};
    return options;
}

}  // namespace qv
