#pragma once

#include <list>
#include <optional>

#include "platform/assets/Catalog.h"
#include "platform/assets/Download.h"

namespace qv {

// The downloads that one load needs. They go into the cache together, once each has matched its hash, so that a new
// level never meets an old song.
class AssetFetch {
public:
    void Add(const CatalogEntry& entry, std::string url, std::optional<Download::Clock::time_point> deadline);

    float Progress() const;
    // True once it has ended, well or badly.
    bool Poll();
    const std::optional<AssetError>& error() const { return error_; }

private:
    struct File {
        File(const CatalogEntry& entry, std::string url, std::optional<Download::Clock::time_point> deadline)
            : entry(entry), download(std::move(url), entry.size, deadline) {}

        CatalogEntry entry;
        Download download;
    };

    std::optional<AssetError> Check() const;
    std::optional<AssetError> Store() const;

    std::list<File> files_;
    std::optional<AssetError> error_;
};

}  // namespace qv
