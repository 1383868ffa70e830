#pragma once

#include <cstdint>
#include <string>

namespace qv {

// Why a load or a download failed.
struct AssetError {
    std::int64_t code = -1;  // The HTTP status; 0 if the server never answered; -1 if no request was made.
    std::string message;
    std::string url;  // Empty if no request was made.
    // The server gave no answer, or too slow a one: asking it for something else is unlikely to go better.
    bool unreachable = false;
};

}  // namespace qv
