/*
 * Keeps downloaded files in one folder under their hashes, next to the catalog. Reading checks the
 * content against its name, and writing goes through a temporary file that is renamed when
 * complete. Storing a new catalog also clears out downloads that it no longer mentions.
 */
#include "platform/assets/AssetCache.h"

#include <fstream>
#include <set>

#include "platform/core/Content.h"

namespace qv {

constexpr const char* kCatalogFile = "catalog.json";

std::optional<std::string> AssetCache::Read(const CatalogEntry& entry) const {
    auto bytes = ReadFile(folder_ / entry.sha256);
    return bytes && Sha256(*bytes) == entry.sha256 ? bytes : std::nullopt;
}

bool AssetCache::Write(const CatalogEntry& entry, std::string_view bytes) const {
    return WriteFile(entry.sha256, bytes);
}

std::optional<std::string> AssetCache::ReadCatalog() const { return ReadFile(folder_ / kCatalogFile); }

void AssetCache::WriteCatalog(std::string_view text, const Catalog& catalog) const {
    // If the new catalog cannot be written, the old one stays and so do the files it lists.
    if (!WriteFile(kCatalogFile, text)) return;
    std::set<std::string> listed;
    for (const auto& [address, entry] : catalog) listed.insert(entry.sha256);
    std::error_code ignored;
    for (const auto& file : std::filesystem::directory_iterator(folder_, ignored)) {
        const std::string name = file.path().filename();
        // Only names that look like hashes are candidates, which spares the catalog itself.
        if (IsSha256(name) && !listed.contains(name)) std::filesystem::remove(file, ignored);
    }
}

// A file appears whole or not at all.
bool AssetCache::WriteFile(const std::string& name, std::string_view bytes) const {
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    const auto unfinished = folder_ / "unfinished";
    std::ofstream file(unfinished, std::ios::binary);
    file << bytes;
    file.close();
    // Checked after closing, because buffered bytes may fail to reach the disk only then. A failed
    // open shows here too.
    if (!file) return false;
    std::filesystem::rename(unfinished, folder_ / name, error);
    return !error;
}

}  // namespace qv
