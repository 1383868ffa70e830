#pragma once

#include <string>
#include <string_view>

namespace qv::Utf8 {

// A damaged sequence becomes '?'.
std::u32string Decode(std::string_view text);
// Removes the last whole character.
void PopBack(std::string& text);

}  // namespace qv::Utf8
