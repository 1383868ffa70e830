#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/Pref.h"
#include "platform/storage/Prefs.h"

// The few ways in which the player's stored values change.
namespace qv::Stored {

void AddOne(const std::string& key);
// Stores the value only if it is above the stored one, and says whether it was.
bool Raise(const std::string& key, int value);
bool Raise(const std::string& key, float value);

// The numbers of a stored stamp; just "-1" if there is none.
std::vector<std::string> StampParts(const std::string& key);
std::vector<std::string> Split(std::string_view text, char separator);

}  // namespace qv::Stored
