/*
 * Gathers several downloads into one all-or-nothing fetch. Files are added first, then Poll is
 * called until it returns true, and error_ tells how it went. Nothing is checked or stored until
 * the last download is done.
 */
#include "platform/assets/AssetFetch.h"

#include <algorithm>

#include "platform/assets/RemoteContent.h"

namespace qv {

void AssetFetch::Add(const CatalogEntry& entry, std::string url, std::optional<Download::Clock::time_point> deadline) {
    files_.emplace_back(entry, std::move(url), deadline);
}

float AssetFetch::Progress() const {
    std::int64_t received = 0, size = 0;
    for (const File& file : files_) {
        received += file.download.received();
        size += file.entry.size;
    }
    // Weighted by bytes: with files of 100 and 300, having the first alone gives 0.25.
    return static_cast<float>(received) / static_cast<float>(size);
}

// True means finished, not successful. At least one file must have been added, since the first one
// is read.
bool AssetFetch::Poll() {
    if (!std::ranges::all_of(files_, [](const File& file) { return file.download.IsDone(); })) return false;
    RemoteContent::CountWait(files_.front().download);
    error_ = Check();
    // Comes after every file has been checked, so one bad download keeps the whole set out of the
    // cache.
    if (!error_) error_ = Store();
    if (!error_) return true;
    for (const File& file : files_) {
        // All the addresses are distrusted, even those that arrived intact, because the set failed
        // as a whole.
        RemoteContent::Distrust(file.entry.address);
        if (const auto& error = file.download.error(); error && error->unreachable) RemoteContent::GoOffline();
    }
    return true;
}

std::optional<AssetError> AssetFetch::Check() const {
    for (const auto& [entry, download] : files_) {
        if (download.error()) return download.error();
        if (Sha256(download.bytes()) != entry.sha256) {
            return AssetError{200, "the download does not match its SHA-256", download.url()};
        }
    }
    return std::nullopt;
}

std::optional<AssetError> AssetFetch::Store() const {
    for (const auto& [entry, download] : files_) {
        if (!RemoteContent::Store(entry, download.bytes())) return AssetError{.message = "the cache cannot be written"};
    }
    return std::nullopt;
}

}  // namespace qv
