#pragma once

#include <optional>
#include <set>
#include <string>

namespace qv {

// The global vendor list: the vendors that a consent string can speak for.
struct VendorList {
    std::set<int> vendors;

    // Nothing if the text is not a vendor list. Vendors that have left the framework are not taken.
    static std::optional<VendorList> Parse(const std::string& json);
};

}  // namespace qv
