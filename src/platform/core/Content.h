#pragma once

#include <optional>
#include <string>
#include <string_view>

// The files that ship with the game. An address is a relative path under the content folder.
namespace qv::Content {

// By default the folder "content" beside the executable's folder.
void SetFolder(std::string folder);

// Whether the address stays inside whatever folder it is looked up in.
bool IsSafeAddress(std::string_view address);

// Where the file is; empty for an unsafe address.
std::string Path(std::string_view address);

// The file's bytes; none if it cannot be read.
std::optional<std::string> Read(std::string_view address);

}  // namespace qv::Content

namespace qv {

// The bytes of any regular file; none if it cannot be read.
std::optional<std::string> ReadFile(const std::string& path);

}  // namespace qv
