/*
 * Reads the catalog's JSON into entries by address, and makes and recognises the hashes that files
 * are compared by. One bad record throws out of the whole parse, so a caller gets a complete
 * catalog or none.
 */
#include "platform/assets/Catalog.h"

#include <fmt/format.h>
#include <openssl/sha.h>

#include <array>

#include "platform/assets/JsonRecord.h"
#include "platform/core/Content.h"

namespace qv {

// Downloads are held in memory until they have been checked.
constexpr std::int64_t kLargestFile = 64 << 20;

Catalog ParseCatalog(std::string_view text) {
    Catalog catalog;
    for (const auto& [address, record] : JsonRecord::Parse(text).Members()) {
        // An absent size or hash keeps its default, 0 or empty, which the checks below refuse;
        // only the needs may be left out.
        CatalogEntry entry{address};
        record.Read("size", entry.size);
        record.Read("sha256", entry.sha256);
        record.Read("needs", entry.needs);
        if (!Content::IsSafeAddress(address)) record.Fail("the address leaves the content folder");
        if (entry.size <= 0 || entry.size > kLargestFile) record.Fail("the size is out of range");
        if (!IsSha256(entry.sha256)) record.Fail("expected a SHA-256");
        catalog[address] = std::move(entry);
    }
    return catalog;
}

std::string Sha256(std::string_view bytes) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
    // Two digits for each byte, so 10 gives "0a" and the text has the length that IsSha256
    // expects.
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

bool IsSha256(std::string_view text) {
    return text.size() == 2 * SHA256_DIGEST_LENGTH && text.find_first_not_of("0123456789abcdef") == text.npos;
}

}  // namespace qv
