/*
 * Filters messages by level, formats them and hands them to the sink, or to stderr when none is
 * set. One lock covers the settings and the output, so messages from several threads go out one at
 * a time.
 */
#include "platform/core/Log.h"

#include <cstdio>
#include <mutex>

#include "platform/core/Immortal.h"

namespace qv::Log {
namespace {

struct Logger {
    // Recursive, so that a sink may itself log on the same thread without a deadlock.
    std::recursive_mutex mutex;
    Level level = Level::Info;
    std::function<void(Level, std::string_view)> sink;
};

// Indexed by the level's number, so the order must match the enum's.
constexpr const char* kLevelNames[] = {"debug", "info", "warning", "error"};

}  // namespace

void Write(Level level, fmt::string_view format, fmt::format_args arguments) {
    auto& logger = Immortal<Logger>();
    const std::lock_guard lock(logger.mutex);
    // Checked before formatting, so a dropped message costs little.
    if (level < logger.level) return;
    const std::string message = fmt::vformat(format, arguments);
    if (logger.sink) {
        logger.sink(level, message);
    } else {
        std::fprintf(stderr, "%s: %s\n", kLevelNames[static_cast<int>(level)], message.c_str());
    }
}

void SetLevel(Level level) {
    auto& logger = Immortal<Logger>();
    const std::lock_guard lock(logger.mutex);
    logger.level = level;
}

void SetSink(std::function<void(Level, std::string_view)> sink) {
    auto& logger = Immortal<Logger>();
    const std::lock_guard lock(logger.mutex);
    logger.sink = std::move(sink);
}

}  // namespace qv::Log
