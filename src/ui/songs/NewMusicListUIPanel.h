#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/widgets/Sprite.h"

namespace qv {

class Button;
class CellViewRow;
class MultipleCellTypes;
class SongPreview;
class UIToggleRoot;

// The song list's screen: its tabs, the way back and the preview that the cards share.
class NewMusicListUIPanel : public Component {
public:
    Ref<Button> hideButton;
    Ref<MultipleCellTypes> multipleCellTypes;
    Ref<UIToggleRoot> uIToggleRootMusicList;
    Ref<Node> goRedPoint;  // On the events tab.
    Ref<SongPreview> preview;
    int uIToggleIndex = 0;  // The chosen tab.

    void Show();
    // `isStartUI`: back to the home screen, rather than on to a song.
    void HideButtonClick(bool isStartUI);
    void UIToggleRootDataUpdate(int index);

    // Starts the song's preview, and tells the card when it has loaded.
    void PlayMusicAudioSource(const std::string& id, Ref<CellViewRow> cellViewRow);
    // A preview has been asked for since the screen opened.
    bool IsPreviewing() const { return previewing_; }
    // The spectrum's picture.
    Sprite PlayMusicRawImagePosShow() const;

    void OnCreate() override;

private:
    void ShowRedPoint();

    bool previewing_ = false;
};

}  // namespace qv
