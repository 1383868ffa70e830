/*
 * Turns the JSON of the global vendor list into the ids of the vendors still in it, or into
 * nothing if a single entry lacks a whole-number id.
 */
#include "platform/services/tcf/VendorList.h"

#include <nlohmann/json.hpp>

namespace qv {

std::optional<VendorList> VendorList::Parse(const std::string& json) {
    // Bad text gives a discarded value instead of an exception, and find on that or on any
    // non-object gives end.
    const auto root = nlohmann::json::parse(json, nullptr, false);
    const auto entries = root.find("vendors");
    if (entries == root.end() || !entries->is_object()) return std::nullopt;

    VendorList list;
    for (const auto& vendor : *entries) {
        const auto id = vendor.find("id");
        if (id == vendor.end() || !id->is_number_integer()) return std::nullopt;
        if (!vendor.contains("deletedDate")) list.vendors.insert(id->get<int>());
    }
    return list;
}

}  // namespace qv
