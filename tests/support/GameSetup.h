#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/storage/PrefValue.h"

namespace qv {

class TemporaryFolder;

// How a test launches the game. The default is a fresh install with playtest's defaults.
struct GameSetup {
    std::map<std::string, PrefValue> prefs;  // Stored before the game starts.
    std::string clock;                       // As "2027-03-01T09:00:00".
    std::string language;
    std::string ads;
    int seed = 1;
    int fps = 60;
    std::string content;               // A folder in place of the built content.
    std::string settings;              // The text of a settings file.
    std::vector<std::string> options;  // Anything else for the command line.

    // A player who has been through every tutorial.
    static GameSetup PastGuide();

    // The same, on whose home screen no pop-up opens by itself on the default day, before level 5.
    static GameSetup Undisturbed();

    // With three stars on so many of the first songs, up to four.
    GameSetup Mastered(int songs) const;
    GameSetup With(const std::string& key, PrefValue value) const;

    // Playtest's arguments, for a game that keeps its files in the folder.
    std::vector<std::string> Arguments(const TemporaryFolder& folder) const;
};

}  // namespace qv
