#pragma once

#include <string>

#include "platform/services/NativeBridge.h"

namespace qv {

// The bridge on a machine that has no other side. It plays the one utility class that the game asks for.
class LocalBridge : public NativeBridge {
public:
    explicit LocalBridge(std::string cpu) : cpu_(std::move(cpu)) {}

    std::optional<Handle> PlayerActivityField(const std::string& field) override { return Handle{field}; }

    std::optional<Handle> FindClass(const std::string& name) override {
        return name.ends_with(".NativeTools") ? std::optional(Handle{name}) : std::nullopt;
    }

    std::optional<std::string> CallStatic(const Handle&, const std::string& method, const Handle&) override {
        return method == "GetCPU" ? std::optional(cpu_) : std::nullopt;
    }

private:
    std::string cpu_;
};

}  // namespace qv
