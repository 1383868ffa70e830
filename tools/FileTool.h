#pragma once

#include <fmt/core.h>
#include <fmt/os.h>

#include <stdexcept>
#include <string>

#include "platform/core/Content.h"

namespace qv {

// The `main` of a tool that turns one file into another. A conversion that throws writes nothing.
inline int RunFileTool(int argc, char** argv, const char* usage, std::string (*convert)(const std::string&)) try {
    if (argc != 3) throw std::runtime_error(fmt::format("usage: {}", usage));
    const auto input = ReadFile(argv[1]);
    if (!input) throw std::runtime_error(fmt::format("cannot read {}", argv[1]));
    const std::string output = convert(*input);
    auto file = fmt::output_file(argv[2], fmt::file::WRONLY | fmt::file::CREATE | fmt::file::TRUNC);
    file.print("{}", output);
    file.close();
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}

}  // namespace qv
