#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

// One line a message on standard error. Safe from any thread.
namespace qv::Log {

enum class Level { Debug, Info, Warning, Error };

void Write(Level level, fmt::string_view format, fmt::format_args arguments);

// Messages below the level are dropped. It starts at Info.
void SetLevel(Level level);

// Sends the messages somewhere else; an empty function restores standard error.
void SetSink(std::function<void(Level, std::string_view)> sink);

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Debug, format, fmt::make_format_args(args...));
}
template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, format, fmt::make_format_args(args...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, format, fmt::make_format_args(args...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, format, fmt::make_format_args(args...));
}

}  // namespace qv::Log
