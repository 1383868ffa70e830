/*
 * Makes a content folder that mirrors the built one by links, except for one file with other
 * bytes.
 */
#include "support/ChangedContent.h"

#include <filesystem>

#include "platform/core/Content.h"

namespace qv {

ChangedContent::ChangedContent(const std::string& address, const std::string& bytes) {
    namespace fs = std::filesystem;
    // Written before the loop, which skips whatever exists and so keeps the replacement.
    content_.Write("content/" + address, bytes);
    const fs::path built = fs::absolute(Content::Path("Sounds")).parent_path();
    for (const auto& entry : fs::recursive_directory_iterator(built)) {
        const fs::path link = ContentFolder() / entry.path().lexically_relative(built);
        if (fs::exists(link)) continue;
        if (entry.is_directory()) {
            // Folders are real, not links, so that the replacement can lie among linked files.
            fs::create_directory(link);
        } else {
            fs::create_symlink(entry.path(), link);
        }
    }
}

}  // namespace qv
