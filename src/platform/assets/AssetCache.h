#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/assets/Catalog.h"

namespace qv {

// The downloads on disk, with the catalog that lists them. A file is named by its hash and never by its address, so
// nothing that a server says can lead out of the folder.
class AssetCache {
public:
    explicit AssetCache(std::filesystem::path folder) : folder_(std::move(folder)) {}

    // Nothing if the file is absent or no longer matches its hash.
    std::optional<std::string> Read(const CatalogEntry& entry) const;
    bool Write(const CatalogEntry& entry, std::string_view bytes) const;

    std::optional<std::string> ReadCatalog() const;
    // Also deletes the files that it no longer lists.
    void WriteCatalog(std::string_view text, const Catalog& catalog) const;

private:
    bool WriteFile(const std::string& name, std::string_view bytes) const;

    std::filesystem::path folder_;
};

}  // namespace qv
