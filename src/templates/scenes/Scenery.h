#pragma once

namespace qv {

class AudioSource;
class CameraUtility;
class ThemeController;

// Builds a level scene's world on the rig, which is the theme controller's node, and fills the controller's lists.
void AddScenery(ThemeController& themes, AudioSource& song, int sceneIndex);

// Places the four cameras, relative to the rig.
void PoseCameras(CameraUtility& cameras);

}  // namespace qv
