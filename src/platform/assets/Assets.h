#pragma once

#include <cstdint>
#include <string>
#include <typeindex>

#include "platform/assets/AssetHandle.h"

// Loading by address. An address is a path in the built-in content; with a content server, a newer file of the same
// address is downloaded to a cache when it is first asked for. docs/content-server.md describes the server.
namespace qv::Assets {

// A load that needs no download is done after this many steps.
inline constexpr int kLocalLoadSteps = 2;

struct LoadOptions {
    // The game cannot start without it, so its download shares the few seconds that the server gets at start-up.
    // If the server is down or too slow, the load gives the built-in copy.
    bool holdsUpStart = false;
    // Runs in a later step, unless the handle has been let go by then.
    std::function<void(const AssetLoad&)> onDone;
};

using Decoder = std::function<std::any(std::string bytes)>;
std::shared_ptr<AssetLoad> BeginLoad(const std::string& address, std::type_index type, Decoder decode,
                                     LoadOptions options);

template <class T>
AssetHandle<T> Load(const std::string& address, LoadOptions options = {}) {
    const auto decode = [](std::string bytes) {
        auto value = T::Decode(std::move(bytes));
        return value ? std::any(std::move(value)) : std::any();
    };
    return AssetHandle<T>(BeginLoad(address, typeid(T), decode, std::move(options)));
}

// The bytes that a load would have to fetch first; 0 if everything is here.
std::int64_t DownloadSize(const std::string& address);

// The newest copy that is on this device, at once.
std::optional<std::string> Read(const std::string& address);

// Forgets the decoded assets that no handle holds.
void ReleaseUnused();

// The engine's: moves the loads on once a step, and ends their downloads when the game quits.
void Step();
void GiveUpAll();

}  // namespace qv::Assets
