/*
 * Decides whether an address is served from the cache, by a new download or from the built-in
 * content. Open sets up the one server state that all functions share; the check and then the
 * update renew its catalog, the update being held against the hash that the check recorded. After
 * that, Fetch downloads what Missing finds, Store puts it in the cache and ReadCached gives it
 * back. Failures are kept as marks in the same state, and Missing heeds them.
 */
#include "platform/assets/RemoteContent.h"

#include <fmt/core.h>

#include <cctype>
#include <set>

#include "platform/assets/AssetCache.h"
#include "platform/assets/JsonRecord.h"
#include "platform/core/Content.h"
#include "platform/core/Log.h"

namespace qv::RemoteContent {
namespace {

constexpr std::int64_t kLargestHashFile = 1 << 10;
constexpr std::int64_t kLargestCatalog = 4 << 20;

struct Server {
    std::string folderUrl;
    AssetCache cache;
    Download::Clock::duration startUpTimeLeft = kStartUpTime;
    Catalog catalog;
    // Of the catalog in use. Empty until one is adopted, so the first valid announcement counts as
    // a difference.
    std::string catalogHash;
    std::string announcedHash;
    std::map<std::string, std::string> builtInHashes;  // Empty for an address with no built-in copy.
    std::set<std::string> distrusted;
    bool offline = false;
};

// Empty until Open. FinishCheck, FinishUpdate, Store and GoOffline use it without asking, so they
// must come after that.
std::optional<Server> server;

Download::Clock::time_point StartUpDeadline() { return Download::Clock::now() + server->startUpTimeLeft; }

std::string UrlOf(const std::string& address) {
    std::string url = server->folderUrl;
    // Unsigned, since std::isalnum must not get a negative value. A space becomes %20, while
    // slashes stay and keep the folders apart.
    for (const unsigned char letter : address) {
        const bool isPlain = std::isalnum(letter) || std::string_view("/-._~").find(letter) != std::string_view::npos;
        url += isPlain ? std::string(1, letter) : fmt::format("%{:02X}", letter);
    }
    return url;
}

bool Adopt(const std::string& catalogText) {
    try {
        // Throws before anything is assigned, so a bad text leaves the former catalog and its hash
        // in place.
        server->catalog = ParseCatalog(catalogText);
        server->catalogHash = Sha256(catalogText);
        return true;
    } catch (const JsonError& error) {
        Log::Error("The content catalog is not valid: {}", error.what());
        return false;
    }
}

void GiveUp(const Download& download, std::string_view reason) {
    Log::Error("No use of {}: {}", download.url(), reason);
    GoOffline();
}

// The pointer leads into the catalog and holds only until another one is adopted.
const CatalogEntry* Find(const std::string& address) {
    if (!server) return nullptr;
    const auto found = server->catalog.find(address);
    return found == server->catalog.end() ? nullptr : &found->second;
}

const std::string& BuiltInHash(const std::string& address) {
    // The empty string goes in first, so a missing built-in copy is remembered too and no address
    // is read twice.
    const auto [known, isNew] = server->builtInHashes.try_emplace(address);
    if (isNew) {
        if (const auto bytes = Content::Read(address)) known->second = Sha256(*bytes);
    }
    return known->second;
}

bool MakesDoWithBuiltIn(const std::string& address) {
    return (server->offline || server->distrusted.contains(address)) && !BuiltInHash(address).empty();
}

bool NeedsDownload(const CatalogEntry& entry) {
    // A built-in copy with the same hash is as good as a download, so the cache is not even asked.
    return BuiltInHash(entry.address) != entry.sha256 && !server->cache.Read(entry);
}

std::vector<const CatalogEntry*> Missing(const std::string& address) {
    const CatalogEntry* wanted = Find(address);
    if (!wanted || MakesDoWithBuiltIn(address)) return {};
    // A set, so a file that is listed twice or needs itself is fetched once. The needs of needed
    // files are not followed.
    std::set<std::string> addresses(wanted->needs.begin(), wanted->needs.end());
    addresses.insert(address);
    std::vector<const CatalogEntry*> missing;
    for (const std::string& each : addresses) {
        // A needed address that the catalog does not list is passed over.
        if (const CatalogEntry* entry = Find(each); entry && NeedsDownload(*entry)) missing.push_back(entry);
    }
    return missing;
}

}  // namespace

void Open(const std::string& url, const std::string& folder, const std::filesystem::path& cacheRoot) {
    server = Server{url + (url.ends_with('/') ? "" : "/") + folder + '/', AssetCache(cacheRoot / folder)};
    if (const auto stored = server->cache.ReadCatalog()) Adopt(*stored);
}

std::unique_ptr<Download> BeginCheck() {
    if (!server) return nullptr;
    return std::make_unique<Download>(UrlOf("catalog.sha256"), kLargestHashFile, StartUpDeadline());
}

bool FinishCheck(const Download& check) {
    CountWait(check);
    // Keeps what stands before the first blank or line end, as sha256sum puts the file's name
    // after the hash. Without either, the whole text is kept.
    server->announcedHash = check.bytes().substr(0, check.bytes().find_first_of(" \r\n"));
    if (check.error() || !IsSha256(server->announcedHash)) {
        GiveUp(check, check.error() ? check.error()->message : "expected a SHA-256");
        // The same answer as for an unchanged catalog: there is no update to fetch.
        return false;
    }
    return server->announcedHash != server->catalogHash;
}

std::unique_ptr<Download> BeginUpdate() {
    if (!server) return nullptr;
    return std::make_unique<Download>(UrlOf("catalog.json"), kLargestCatalog, StartUpDeadline());
}

void FinishUpdate(const Download& update) {
    CountWait(update);
    if (update.error()) return GiveUp(update, update.error()->message);
    // Also refuses a catalog that was replaced on the server between the check and this download.
    if (Sha256(update.bytes()) != server->announcedHash) return GiveUp(update, "it does not match its SHA-256");
    if (!Adopt(update.bytes())) return GoOffline();
    // Written only once it has been adopted, so a text that does not parse never replaces the
    // stored one.
    server->cache.WriteCatalog(update.bytes(), server->catalog);
}

void CountWait(const Download& download) {
    // If 2500 ms were left and a download is taken 900 ms after it began, 1600 ms remain for the
    // next. Files that share a deadline are not charged twice, since each sets the rest anew
    // instead of subtracting.
    if (download.deadline()) server->startUpTimeLeft = *download.deadline() - Download::Clock::now();
}

std::int64_t DownloadSize(const std::string& address) {
    std::int64_t size = 0;
    for (const CatalogEntry* entry : Missing(address)) size += entry->size;
    return size;
}

std::unique_ptr<AssetFetch> Fetch(const std::string& address, bool holdsUpStart) {
    const auto missing = Missing(address);
    if (missing.empty()) return nullptr;
    // Worked out once, so that all files of the load share it.
    const auto deadline = holdsUpStart ? std::optional(StartUpDeadline()) : std::nullopt;
    auto fetch = std::make_unique<AssetFetch>();
    for (const CatalogEntry* entry : missing) fetch->Add(*entry, UrlOf(entry->address), deadline);
    return fetch;
}

std::optional<std::string> ReadCached(const std::string& address) {
    const CatalogEntry* entry = Find(address);
    // Without a server Find gives null, so the server is not touched then.
    return entry && !server->distrusted.contains(address) ? server->cache.Read(*entry) : std::nullopt;
}

bool Store(const CatalogEntry& entry, std::string_view bytes) {
    // The mark was for the former bytes; with it, ReadCached would pass over the new ones.
    server->distrusted.erase(entry.address);
    return server->cache.Write(entry, bytes);
}

void Distrust(const std::string& address) {
    // Damage in a built-in asset is reported here too, even when no server was opened.
    if (!server) return;
    server->distrusted.insert(address);
    // The needed files are marked along with it, so that a built-in level is not paired with a
    // downloaded song.
    if (const CatalogEntry* entry = Find(address)) server->distrusted.insert(entry->needs.begin(), entry->needs.end());
}

// The catalog stays in use, so files already in the cache are still read.
void GoOffline() { server->offline = true; }

}  // namespace qv::RemoteContent
