/*
 * Reports the start and the outcome of a download to analytics, and stays silent when there is
 * nothing to download.
 */
#include "shell/assets/AssetSlot.h"

#include "services/analytics/AnalyticsUtility.h"

namespace qv {
namespace {

constexpr int kBegun = 1, kFinished = 2, kFailed = 3;

}  // namespace

// The size is taken once, before the load, so Begin and End report the same number although the
// download lies between them.
ResourceEvents::ResourceEvents(ResourceType type, std::string address)
    : type_(type), address_(std::move(address)), size_(Assets::DownloadSize(address_)) {}

void ResourceEvents::Begin() const {
    if (size_ > 0) AnalyticsUtility::Track_Resource_Update(kBegun, static_cast<int>(type_), address_, size_);
}

void ResourceEvents::End(const AssetLoad& load) const {
    if (size_ == 0) return;
    const bool arrived = load.error.message.empty();
    AnalyticsUtility::Track_Resource_Update(arrived ? kFinished : kFailed, static_cast<int>(type_), address_, size_,
                                            arrived ? nullptr : &load.error);
}

}  // namespace qv
