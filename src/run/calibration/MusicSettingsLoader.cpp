/*
 * Holds the one instance that builds the calibration screen from its template and destroys it
 * again.
 */
#include "run/calibration/MusicSettingsLoader.h"

#include "platform/assets/Assets.h"
#include "platform/scene/Template.h"

namespace qv {

MusicSettingsLoader& MusicSettingsLoader::Instance() {
    static MusicSettingsLoader instance;
    return instance;
}

void MusicSettingsLoader::ShowMusicSetting() {
    const Template screen = Templates::Find("UI/MusicSettings");
    // A missing template, or a screen that is already open, leaves things as they are.
    if (screen && !view) view = Instantiate(screen);
}

void MusicSettingsLoader::Unload() {
    if (view) view->Destroy();
    view = nullptr;
    Assets::ReleaseUnused();
}

}  // namespace qv
