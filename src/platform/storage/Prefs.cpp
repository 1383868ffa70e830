/*
 * Serves reads and writes from a map in memory and notes the keys that changed, which Commit hands
 * to the PrefFolder in one go. Open replaces the map with the folder's contents, and Close drops
 * map, notes and folder together. Without a folder Commit just clears the notes. The state is
 * shared and has no mutex, so calls must not overlap across threads.
 */
#include "platform/storage/Prefs.h"

#include "platform/core/Log.h"
#include "platform/storage/PrefFolder.h"
#include "platform/storage/StorageError.h"

namespace qv::Prefs {
namespace {

PrefValues values;
PrefKeys changed;
std::unique_ptr<PrefFolder> disk;
bool failing = false;

template <class T>
const T* Find(std::string_view key) {
    const auto entry = values.find(key);
    return entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
}

}  // namespace

int GetInt(std::string_view key, int fallback) {
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

float GetFloat(std::string_view key, float fallback) {
    const float* value = Find<float>(key);
    return value ? *value : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void SetInt(std::string_view key, int value) { Set(key, value); }
void SetFloat(std::string_view key, float value) { Set(key, value); }
void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

bool Has(std::string_view key) { return values.contains(key); }

void Delete(std::string_view key) {
    // The key is noted as changed but has no value any more, which PrefFile::Write takes as a
    // deletion.
    if (values.erase(std::string(key)) > 0) changed.emplace(key);
}

std::optional<PrefValue> Get(std::string_view key) {
    const auto entry = values.find(key);
    if (entry == values.end()) return std::nullopt;
    return entry->second;
}

void Set(std::string_view key, PrefValue value) {
    const auto entry = values.find(key);
    // Setting the same value again causes no disk write. The type counts too: an int 1 over a
    // float 1 is a change.
    if (entry != values.end() && entry->second == value) return;
    values.insert_or_assign(std::string(key), std::move(value));
    changed.emplace(key);
}

std::vector<std::string> Keys() {
    std::vector<std::string> keys;
    for (const auto& [key, value] : values) keys.push_back(key);
    return keys;
}

void Open(const std::string& folder) {
    // The old lock must go first, or opening the same folder again would be refused as already in
    // use.
    Close();
    try {
        auto opened = std::make_unique<PrefFolder>(folder);
        values = opened->Load();
        disk = std::move(opened);
    } catch (const std::filesystem::filesystem_error& error) {
        throw StorageError(fmt::format("The data folder {} cannot be written: {}", folder, error.code().message()));
    }
}

void Commit() {
    if (changed.empty()) return;
    try {
        if (disk) disk->Write(values, changed);
        changed.clear();
        failing = false;
    } catch (const StorageError& error) {
        // One message covers a run of failures. The changed keys are kept, so the next call stores
        // their newest values.
        if (!failing) Log::Error("The progress cannot be saved for now: {}", error.what());
        failing = true;
    }
}

void Close() {
    disk.reset();
    values.clear();
    changed.clear();
}

}  // namespace qv::Prefs
