#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/PrefValue.h"

// The player's stored values. Reads come from memory; a frame's writes reach the disk together at its end, so a
// purchase is either whole or absent after a crash. Until a folder is opened everything stays in memory.
namespace qv::Prefs {

// A key that is missing, or holds another type, reads as the fallback.
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

bool Has(std::string_view key);
void Delete(std::string_view key);

// A value of whichever type is stored.
std::optional<PrefValue> Get(std::string_view key);
void Set(std::string_view key, PrefValue value);
std::vector<std::string> Keys();

// Replaces the values in memory by those kept in the folder, which is made if need be. Throws StorageError when the
// folder cannot be written or another instance of the game is using it.
void Open(const std::string& folder);

// Stores the writes made since the last call, all or none. Writes that the disk refuses are tried again next time.
void Commit();

// Lets go of the folder and forgets every value. Writes that were not committed may be half a frame's, and are dropped.
void Close();

}  // namespace qv::Prefs
