#pragma once

#include <string>

// Questions for the maker's utility class on the other side of the native bridge.
namespace qv::TzNative {

void Init();
// A description of the processor; empty when the bridge has none.
std::string GetCPU();

}  // namespace qv::TzNative
