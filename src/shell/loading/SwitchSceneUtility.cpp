/*
 * Loads a level scene beside the current one, unloads the old one, then activates the new.
 * SwitchTo keeps the callbacks for the routine Switch, which reports progress each frame and hands
 * over to Finish.
 */
#include "shell/loading/SwitchSceneUtility.h"

#include "platform/assets/Assets.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Scenes.h"

namespace qv {

void SwitchSceneUtility::OnCreate() {
    if (!Instance) Instance = this;
}

void SwitchSceneUtility::SwitchTo(const std::string& name, Callback<std::string> start,
                                  Callback<std::string, float> loading, Callback<std::string> finish) {
    if (isLoading) return;
    isLoading = true;
    curName = name;
    onStart = std::move(start);
    onLoading = std::move(loading);
    onFinish = std::move(finish);
    onStart(name);
    StartRoutine(Switch());
}

Routine SwitchSceneUtility::Switch() {
    const auto load = Scenes::LoadAdditive(curName);
    while (!load->isDone) {
        onLoading(curName, load->progress);
        co_await NextFrame();
    }
    // The old scene is still the active one here, since Finish changes that later. Build index 0
    // is the launch scene, which has to stay.
    if (Scenes::BuildIndex(Scenes::Active()) != 0) {
        const auto unload = Scenes::Unload(Scenes::Active());
        while (!unload->isDone) co_await NextFrame();
    }
    Finish();
}

void SwitchSceneUtility::Finish() {
    Scenes::SetActive(*Scenes::Find(curName));
    // isLoading is still true during this callback, so a SwitchTo made directly from it is
    // dropped.
    onFinish(curName);
    Assets::ReleaseUnused();
    isLoading = false;
    curName.clear();
    onStart = {};
    onLoading = {};
    onFinish = {};
}

}  // namespace qv
