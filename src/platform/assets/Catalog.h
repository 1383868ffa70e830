#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// One file on the content server.
struct CatalogEntry {
    std::string address;
    std::int64_t size = 0;
    std::string sha256;
    std::vector<std::string> needs;  // Files that are downloaded with it, as a level needs its song.
};

// The files on the content server, by address.
using Catalog = std::map<std::string, CatalogEntry>;

// Throws `JsonError` if anything in it is out of place; such a catalog is not used at all.
Catalog ParseCatalog(std::string_view text);

// In lower-case hexadecimal.
std::string Sha256(std::string_view bytes);
bool IsSha256(std::string_view text);

}  // namespace qv
