#pragma once

#include "templates/scenes/Place.h"

namespace qv {

class AudioSource;
class CameraUtility;
class MusicEffect;
class ThemeController;

// Builds a level scene's world on the rig, which is the theme controller's node, and fills the controller's lists.
void AddScenery(ThemeController& themes, AudioSource& song, const Place& place);

// Places the four cameras, relative to the rig.
void PoseCameras(CameraUtility& cameras, Node& rig);

// The song's name, the judgements and the seconds of invincibility. They hang before the camera, in every view.
void AddWorldTexts(ThemeController& themes, Node& camera);

// The lights that answer the player in one theme of each view: the track's lines, the ring or the frame, a streak's
// decoration and the burst of a theme change.
void AddStageLights(ThemeController& themes, MusicEffect& music, Node& view, const Palette& palette, int theme);
void AddFlatStageLights(ThemeController& themes, MusicEffect& music, Node& view, const Palette& palette, int theme);

}  // namespace qv
