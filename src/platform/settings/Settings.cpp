/*
 * Reads settings strictly: every key must be known and hold the right type, or SettingsError is
 * thrown. Parse starts from the defaults, and GroupsOf maps each key to a pointer into that
 * object. AssignGroup then writes through the pointers, so keys that are absent keep their
 * defaults. Load adds the file's name to the complaint. Nothing here writes to Current, so a
 * failed read leaves the settings in force as they were.
 */
#include "platform/settings/Settings.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <variant>

namespace qv {
namespace {

using Json = nlohmann::json;

// A whole number and the range it must lie in, both ends included.
struct Bounded {
    int* value;
    int lowest;
    int highest;
};

using Group = std::map<std::string, std::variant<bool*, Bounded, std::string*>>;

// The pointers lead into the given settings, which must outlive the map. A field without an entry
// here, such as content.cacheFolder, is refused in a file as not a setting.
std::map<std::string, Group> GroupsOf(Settings& settings) {
    std::map<std::string, Group> groups;
    groups["content"] = {{"server", &settings.content.server}};
    groups["developer"] = {
        {"isDebug", &settings.developer.isDebug},
        {"themeIndex", Bounded{&settings.developer.themeIndex, 0, 2}},
        {"auto", &settings.developer.autoPlay},
        {"ShowFPS", &settings.developer.ShowFPS},
    };
    groups["ads"] = {
        {"enabled", &settings.ads.enabled},
        {"sdkKey", &settings.ads.sdkKey},
        {"rewardedUnitId", &settings.ads.rewardedUnitId},
        {"interstitialUnitId", &settings.ads.interstitialUnitId},
        {"bannerUnitId", &settings.ads.bannerUnitId},
        {"appOpenUnitId", &settings.ads.appOpenUnitId},
        {"mrecAdUnitId", &settings.ads.mrecAdUnitId},
        {"directAppOpenUnitId", &settings.ads.directAppOpenUnitId},
        {"nativeUnitId", &settings.ads.nativeUnitId},
        {"vendorListUrl", &settings.ads.vendorListUrl},
        {"amazonAppId", &settings.ads.amazonAppId},
        {"amazonBN", &settings.ads.amazonBN},
        {"storePageUrl", &settings.ads.storePageUrl},
    };
    groups["analytics"] = {{"appId", &settings.analytics.appId}, {"server", &settings.analytics.server}};
    groups["attribution"] = {{"devKey", &settings.attribution.devKey}, {"appId", &settings.attribution.appId}};
    return groups;
}

void Require(bool holds, const std::string& name, std::string_view complaint) {
    if (!holds) throw SettingsError(fmt::format("\"{}\" {}", name, complaint));
}

void Assign(bool* field, const std::string& name, const Json& value) {
    Require(value.is_boolean(), name, "must be true or false");
    *field = value.get<bool>();
}

void Assign(std::string* field, const std::string& name, const Json& value) {
    Require(value.is_string(), name, "must be a text");
    *field = value.get<std::string>();
}

void Assign(Bounded field, const std::string& name, const Json& value) {
    // The range is checked as a double, before the narrowing to int: 4294967297 could wrap to 1
    // and pass for a themeIndex, but as a double it is above 2. The type check comes first because
    // get throws the library's own error on a text.
    Require(value.is_number_integer() && value.get<double>() >= field.lowest && value.get<double>() <= field.highest,
            name, fmt::format("must be a whole number from {} to {}", field.lowest, field.highest));
    *field.value = value.get<int>();
}

void AssignGroup(const Group& group, const std::string& groupName, const Json& values) {
    Require(values.is_object(), groupName, "must be an object");
    for (const auto& entry : values.items()) {
        const std::string name = groupName + "." + entry.key();
        Require(group.contains(entry.key()), name, "is not a setting");
        // The pointer's type picks the Assign overload, and with it the check on the value.
        std::visit([&](auto field) { Assign(field, name, entry.value()); }, group.at(entry.key()));
    }
}

Json ParseJson(std::string_view text) {
    try {
        return Json::parse(text);
    } catch (const Json::parse_error& error) {
        const auto line = 1 + std::ranges::count(text.substr(0, error.byte - 1), '\n');
        throw SettingsError(fmt::format("line {} is not valid JSON", line));
    } catch (const Json::out_of_range&) {
        throw SettingsError("a number is too large");
    }
}

}  // namespace

Settings& Settings::Current() {
    static Settings current;
    return current;
}

Settings Settings::Parse(std::string_view json) {
    const Json document = ParseJson(json);
    if (!document.is_object()) throw SettingsError("the settings must be a JSON object");

    Settings settings;
    const auto groups = GroupsOf(settings);
    for (const auto& entry : document.items()) {
        Require(groups.contains(entry.key()), entry.key(), "is not a setting");
        AssignGroup(groups.at(entry.key()), entry.key(), entry.value());
    }
    return settings;
}

Settings Settings::Load(const std::string& file) {
    try {
        std::ifstream stream(file);
        // Some systems let a directory be opened as a stream, which would then read as an empty
        // text.
        if (!stream || std::filesystem::is_directory(file)) throw SettingsError("it cannot be read");
        return Parse(std::string(std::istreambuf_iterator<char>(stream), {}));
    } catch (const SettingsError& error) {
        throw SettingsError(fmt::format("Settings file {}: {}", file, error.what()));
    }
}

}  // namespace qv
