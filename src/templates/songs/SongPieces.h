// What the screens that show a song have in common: its cover, its preview and the preview's spectrum.
#pragma once

#include <string>

#include "platform/core/Math.h"

namespace qv {

class Image;
class Node;
class PreviewControls;
class SongPreview;

// The visualiser itself: a row of bars, and the camera that makes a picture of them.
void BuildSoundWaveUI(Node& root);

namespace kit {

// A cover with round corners in a white edge. It shows a stand-in until it is given a song's sprite.
Image& Cover(Node& parent, std::string name, Vec2 at, float size);
// The visualiser's live picture, square: white bars on nothing.
Image& Spectrum(Node& parent, std::string name, Vec2 at, float size);
// A round button that plays a song on offer, and then shows its spectrum. It can be pressed a little beyond `size`.
PreviewControls& PreviewButton(Node& parent, Vec2 at, float size);
// Gives a screen its preview player.
SongPreview& Preview(Node& root);

}  // namespace kit
}  // namespace qv
