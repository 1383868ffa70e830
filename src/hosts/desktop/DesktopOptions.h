#pragma once

#include "hosts/common/CommandLine.h"

namespace qv {

// The game's command line. The data folder is the user's own unless another is given.
HostOptions ParseDesktopOptions(const std::vector<std::string>& arguments);

}  // namespace qv
