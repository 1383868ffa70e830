#pragma once

#include <string>

#include "support/TemporaryFolder.h"

namespace qv {

// The built content with one file replaced.
class ChangedContent {
public:
    ChangedContent(const std::string& address, const std::string& bytes);

    std::string ContentFolder() const { return content_ / "content"; }

private:
    TemporaryFolder content_;
};

}  // namespace qv
