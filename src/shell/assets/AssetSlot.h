#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/assets/Assets.h"

namespace qv {

// The kinds of download that analytics tells apart. The numbers are sent.
enum class ResourceType { Table = 1, Cover = 2, Clip = 3, Level = 4 };

// The events of one load. They are sent only if it needs a download.
class ResourceEvents {
public:
    ResourceEvents(ResourceType type, std::string address);

    void Begin() const;
    void End(const AssetLoad& load) const;

private:
    ResourceType type_;
    std::string address_;
    std::int64_t size_;
};

// A place for one asset that is loaded by address, such as a card's cover:
//
//     cover_.Load(AssetUtility::GetMusicIconPath(name), [this](Sprite sprite) { icon->sprite = sprite; });
//
// A new load replaces the one before. The callbacks never run once the slot has been released, reused or destroyed,
// so those of a member may capture `this`.
template <class T>
class AssetSlot : public AssetHandle<T> {
public:
    enum class Report { BeginAndEnd, EndOnly };

    bool holdsUpStart = false;  // As in `Assets::LoadOptions`.

    explicit AssetSlot(ResourceType type, Report report = Report::BeginAndEnd) : type_(type), report_(report) {}

    // Both callbacks are optional: a routine can poll `IsDone` and `Progress` instead.
    template <class Loaded = std::nullptr_t>
    void Load(const std::string& address, Loaded onLoaded = nullptr, std::function<void()> onFailed = {}) {
        this->Release();
        const ResourceEvents events(type_, address);
        if (report_ == Report::BeginAndEnd) events.Begin();
        const std::function<void(AssetValue<T>)> deliver = std::move(onLoaded);
        const auto onDone = [events, deliver, onFailed](const AssetLoad& load) {
            events.End(load);
            if (load.value && deliver) deliver(load.Result<T>());
            if (!load.value && onFailed) onFailed();
        };
        AssetHandle<T>::operator=(Assets::Load<T>(address, {holdsUpStart, onDone}));
    }

private:
    ResourceType type_;
    Report report_;
};

}  // namespace qv
