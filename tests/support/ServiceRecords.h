#pragma once

#include <string>
#include <vector>

#include "platform/services/Parameters.h"

namespace qv {

class HeadlessGame;

using Lines = std::vector<std::string>;

// Parameters in a form that shows their types: `Text='a' Int=1 Long=1L Float=1f Double=1d Bool=true`.
std::string Describe(const Parameters& parameters);

// What has reached the services since the last call, as a name and its parameters: everything, or one service's share.
Lines TakeRecords(HeadlessGame& game, const std::string& service = {});

}  // namespace qv
