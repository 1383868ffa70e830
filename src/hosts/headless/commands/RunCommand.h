#pragma once

#include <string>

namespace qv {

class HeadlessHost;

// Carries out one line of playtest's input, and gives the line of JSON that answers it.
std::string RunCommand(HeadlessHost& host, const std::string& line);

}  // namespace qv
