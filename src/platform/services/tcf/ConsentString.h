#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace qv {

// What the core segment of a TCF v2 consent string says that the player has consented to.
struct ConsentString {
    // Advertisements may keep data on the device only with consent to this purpose and to this vendor.
    static constexpr int kStoragePurpose = 1;
    static constexpr int kAdStorageVendor = 755;

    std::int64_t createdDeciseconds = 0;  // Since 1970.
    std::string language = "EN";
    int vendorListVersion = 0;
    std::set<int> purposes;
    std::set<int> vendors;

    // Nothing if the text is malformed, cut short or of another version.
    static std::optional<ConsentString> Parse(std::string_view text);

    std::string Encode() const;
};

}  // namespace qv
