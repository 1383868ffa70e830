/*
 * Gives buttons their click sound and replays notices.
 */
#include "ui/root/ScreenHelpers.h"

#include "platform/widgets/Button.h"
#include "ui/root/InternalUIRootUIPanel.h"
#include "ui/sound/AudioUIPanel.h"

namespace qv {

void ButtonClickAudio() {
    // Without a level root there is no audio panel to ask, so the click stays silent.
    if (InternalUIRootUIPanel::Instance) UIRoot().GetAudioUIPanel()->ButonClickAudio();
}

void BindClick(Button* button, Owner owner, std::function<void()> handler) {
    button->onClick.Add(owner, [handler = std::move(handler)] {
        ButtonClickAudio();
        handler();
    });
}

void RestartNotice(Node* notice) {
    // Switching off first makes a notice that is still showing activate again.
    notice->SetActive(false);
    notice->SetActive(true);
}

}  // namespace qv
