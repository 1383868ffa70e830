/*
 * Starts the second analytics service's dependency check when the component starts; the callback
 * stores the default app on success and otherwise just logs the status.
 */
#include "services/analytics/FirebaseUtility.h"

#include "platform/core/Log.h"

namespace qv {
namespace {

void OnDependenciesChecked(const std::string& status) {
    if (status == SecondAnalytics::kAvailable) {
        FirebaseUtility::app = SecondAnalytics::Get().DefaultApp();
    } else {
        Log::Error("The second analytics service lacks what it depends on: {}", status);
    }
}

}  // namespace

void FirebaseUtility::OnStart() { SecondAnalytics::Get().CheckDependencies({this, OnDependenciesChecked}); }

}  // namespace qv
