/*
 * Changes and reads the player's preferences by key: counters, personal bests and stamps split
 * into their parts. Nothing is cached, so a call sees what the one before it stored.
 */
#include "shell/state/Stored.h"

#include <algorithm>

#include "shell/state/DayStamp.h"

namespace qv::Stored {

void AddOne(const std::string& key) { Prefs::SetInt(key, Prefs::GetInt(key) + 1); }

bool Raise(const std::string& key, int value) {
    // Strictly above, so equalling a best of 5 with another 5 writes nothing and returns false.
    const bool rises = value > Prefs::GetInt(key);
    if (rises) Prefs::SetInt(key, value);
    return rises;
}

bool Raise(const std::string& key, float value) {
    const bool rises = value > Prefs::GetFloat(key);
    if (rises) Prefs::SetFloat(key, value);
    return rises;
}

std::vector<std::string> StampParts(const std::string& key) {
    const std::string stamp = Prefs::GetString(key);
    return Split(stamp.empty() ? DayStamp::kNever : stamp, '_');
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    for (std::size_t begin = 0; begin <= text.size();) {
        // Without a further separator the part runs to the end: "3__" gives "3", "" and "", and an
        // empty text gives one empty part.
        const std::size_t end = std::min(text.find(separator, begin), text.size());
        parts.emplace_back(text.substr(begin, end - begin));
        begin = end + 1;
    }
    return parts;
}

}  // namespace qv::Stored
