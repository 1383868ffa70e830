#pragma once

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/assets/AssetError.h"

namespace qv {

// A type is an asset if it has a static `Decode(bytes)`, whose result tests false when the bytes are damaged. That
// result is what a load gives. One that names further files reads them with `Assets::Read`.
template <class T>
using AssetValue = decltype(T::Decode(std::string()));

// A file's bytes as they are.
struct TextAsset {
    static std::optional<std::string> Decode(std::string bytes) { return bytes; }
};

// The state of one load, whatever its type.
struct AssetLoad {
    bool done = false;
    float progress = 0;
    std::shared_ptr<const std::any> value;  // Null unless it has succeeded.
    AssetError error;                       // Also that of a download which the load could do without.
    std::function<void(const AssetLoad&)> onDone;

    template <class T>
    AssetValue<T> Result() const {
        return value ? std::any_cast<AssetValue<T>>(*value) : AssetValue<T>();
    }
};

// Holds a load, and then its asset. Letting go of the last copy gives up a load that is still under way.
template <class T>
class AssetHandle {
public:
    AssetHandle() = default;
    explicit AssetHandle(std::shared_ptr<AssetLoad> load) : load_(std::move(load)) {}

    bool IsValid() const { return load_ != nullptr; }
    bool IsDone() const { return load_ && load_->done; }
    bool Succeeded() const { return load_ && load_->value; }
    float Progress() const { return load_ ? load_->progress : 0; }
    // Empty unless the load has succeeded.
    auto Result() const { return load_ ? load_->template Result<T>() : AssetValue<T>(); }
    AssetError Error() const { return load_ ? load_->error : AssetError(); }

    void Release() { load_.reset(); }

private:
    std::shared_ptr<AssetLoad> load_;
};

}  // namespace qv
