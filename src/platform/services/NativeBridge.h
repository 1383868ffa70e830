#pragma once

#include <optional>
#include <string>

#include "platform/services/Service.h"

namespace qv {

// Calls into classes of the system that the game runs on. Whatever is missing or fails gives nothing.
class NativeBridge : public Service<NativeBridge> {
public:
    // A class or an object on the other side.
    struct Handle {
        std::string name;
    };

    virtual std::optional<Handle> PlayerActivityField(const std::string& /*field*/) { return std::nullopt; }
    virtual std::optional<Handle> FindClass(const std::string& /*name*/) { return std::nullopt; }
    virtual std::optional<std::string> CallStatic(const Handle& /*type*/, const std::string& /*method*/,
                                                  const Handle& /*argument*/) {
        return std::nullopt;
    }
};

}  // namespace qv
