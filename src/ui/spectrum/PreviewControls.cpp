/*
 * Swaps the play button for the waiting mark and the spectrum, and back again on failure.
 */
#include "ui/spectrum/PreviewControls.h"

#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "ui/spectrum/SongPreview.h"

namespace qv {

void PreviewControls::Play(SongPreview& preview, const std::string& songId) {
    playButton->node().SetActive(false);
    PlayMusicRawImage->sprite = preview.texture2D;
    SetActive({goDowload, PlayMusicRawImage->node()}, true);
    // Comes last, so that a callback arriving during the call finds the mark already shown.
    // Loading removes only the mark; the spectrum stays.
    preview.Play(songId, Callback<>(this, [this] { HidePlayAnimator(); }), Callback<>(this, [this] { Fail(); }));
}

void PreviewControls::Fail() {
    SetActive({goDowload, PlayMusicRawImage->node()}, false);
    playButton->node().SetActive(true);
}

void PreviewControls::HidePlayAnimator() { goDowload->SetActive(false); }

}  // namespace qv
