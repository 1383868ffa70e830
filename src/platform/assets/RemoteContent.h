#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/assets/AssetFetch.h"

// What the content server offers, and which of it is on this device. Until it is opened, nothing touches the network.
namespace qv::RemoteContent {

// How long start-up waits for the server, in all. The game's own work in between does not count.
inline constexpr std::chrono::milliseconds kStartUpTime{2500};

// Uses one folder of a server, beginning with the catalog that the last update left in the cache.
void Open(const std::string& server, const std::string& folder, const std::filesystem::path& cacheRoot);

// The two steps that bring the catalog up to date. Each begins a download (null with no server) and, once that is
// done, takes it. The check answers whether the server's catalog differs from ours.
std::unique_ptr<Download> BeginCheck();
bool FinishCheck(const Download& check);
std::unique_ptr<Download> BeginUpdate();
void FinishUpdate(const Download& update);

// Takes a finished download's time off what start-up has left, if start-up was waiting for it.
void CountWait(const Download& download);

std::int64_t DownloadSize(const std::string& address);
// Null if everything that the address needs is here.
std::unique_ptr<AssetFetch> Fetch(const std::string& address, bool holdsUpStart);

std::optional<std::string> ReadCached(const std::string& address);
bool Store(const CatalogEntry& entry, std::string_view bytes);

// After a failure the game makes do with built-in copies until its next launch: of this address, or of everything
// that is not in the cache. A file without a built-in copy is still asked for.
void Distrust(const std::string& address);
void GoOffline();

}  // namespace qv::RemoteContent
