/*
 * Holds the settings of one headless run, on top of those in HostOptions. The initial values here
 * are what a run gets when an option is not given, except for the clock, whose default text is in
 * Parse.
 */
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "hosts/common/CommandLine.h"
#include "platform/core/Clock.h"
#include "platform/graphics/Renderer.h"
#include "platform/storage/PrefValue.h"

namespace qv {

// Playtest's command line.
struct HeadlessOptions : HostOptions {
    std::map<std::string, PrefValue> prefs;
    DateTime clock;
    std::string language = "en";
    std::uint64_t seed = 1;
    // A frame lasts 1 / fps seconds of virtual time, about 16.7 ms at 60. Parse accepts 1 to 1000,
    // so the division is sound.
    int fps = 60;
    std::string ads = "ready";
    bool houseAds = false;
    bool consentForm = false;
    std::optional<int> launchNotification;
    std::string contentFolder;
    Viewport size;

    // Throws Exit for --help, --version and mistakes.
    static HeadlessOptions Parse(const std::vector<std::string>& arguments);
};

}  // namespace qv
