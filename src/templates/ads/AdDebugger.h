#pragma once

#include <string>
#include <vector>

namespace qv {

struct AdFormatStatus {
    std::string format;
    bool ready = false;
    int impressions = 0;
};

// Opens the mediation service's status view, a row for each format. It shows no key and no unit id.
void ShowAdDebugger(const std::vector<AdFormatStatus>& formats);

}  // namespace qv
