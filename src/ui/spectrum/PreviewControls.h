#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace qv {

class Button;
class Image;
class SongPreview;

// The button with which a song on offer is heard. It gives way to a waiting mark, and then to the song's spectrum.
class PreviewControls : public Component {
public:
    Ref<Button> playButton;
    Ref<Node> goDowload;           // The waiting mark.
    Ref<Image> PlayMusicRawImage;  // The spectrum.

    void Play(SongPreview& preview, const std::string& songId);
    // Back to the play button: the song could not be had, or is no longer playing.
    void Fail();

private:
    void HidePlayAnimator();
};

}  // namespace qv
