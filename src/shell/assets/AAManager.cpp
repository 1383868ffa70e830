/*
 * Opens the remote content, looks for a newer catalog and fetches it before telling listeners that
 * start-up can go on. AAInit reads the stored switch first, because RemotePath picks the folder by
 * it. InitDone then starts CheckCatalogs, a routine that waits frame by frame and ends by raising
 * onAAInitCompleted.
 */
#include "shell/assets/AAManager.h"

#include "platform/assets/RemoteContent.h"
#include "platform/core/Log.h"
#include "platform/scene/Routine.h"
#include "platform/settings/Settings.h"
#include "platform/storage/Prefs.h"

namespace qv {

std::string AAManager::RemotePath() {
#ifdef QUORVINA_DEVELOPMENT_BUILD
    return "test";
#else
    return debugFlag ? "test" : "production";
#endif
}

void AAManager::OnCreate() { Instance = this; }

void AAManager::AAInit() {
    debugFlag = Prefs::GetInt(DEBUG_KEY) == 1;
    Log::Debug("Starting the asset system");
    if (const auto& content = Settings::Current().content; !content.server.empty()) {
        RemoteContent::Open(content.server, RemotePath(), content.cacheFolder);
    }
    Defer({this, [this] { InitDone(); }});
}

void AAManager::InitDone() {
    Log::Debug("The asset system has started");
    StartRoutine(CheckCatalogs());
}

Routine AAManager::CheckCatalogs() {
    Log::Debug("Check  Catalogs");
    // The check may be null. The wait and FinishCheck are then skipped, isOutdated stays false,
    // and the routine still reaches onAAInitCompleted.
    const auto check = RemoteContent::BeginCheck();
    while (check && !check->IsDone()) co_await NextFrame();
    const bool isOutdated = check && RemoteContent::FinishCheck(*check);
    Log::Debug("Status {0}", check && check->error() ? "Failed" : "Succeeded");
    Log::Debug("Need Update Catalogs Count {0}", isOutdated ? 1 : 0);

    if (isOutdated) {
        const auto update = RemoteContent::BeginUpdate();
        while (!update->IsDone()) co_await NextFrame();
        RemoteContent::FinishUpdate(*update);
        Log::Debug("Catalogs Update finish");
    }
    onAAInitCompleted();
}

}  // namespace qv
