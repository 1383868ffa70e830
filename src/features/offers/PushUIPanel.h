#pragma once

#include <string>
#include <vector>

#include "features/unlocking/Belonging.h"
#include "platform/scene/Component.h"
#include "platform/storage/Pref.h"
#include "shell/records/Enums.h"

namespace qv {

class Button;
class Image;
class Label;
class PreviewControls;
class SongPreview;
struct datatable_level;
struct PushDatas;

// Offers gold, a song, a cat or a board for one video. The pop-up queue opens it, and it counts how often each day: for
// the first home visit after a launch (a cold start) and for later ones apart.
class PushUIPanel : public Component {
public:
    Ref<Button> adButton;
    Ref<Button> closeButton;
    Ref<Node> goTips;  // Says that there is no video.

    Ref<Node> goGold;
    Ref<Node> goldRect;  // Where the coins set out from.
    Ref<Label> goldText;

    Ref<Node> goSong;
    Ref<Image> headMusic;
    Ref<Label> nameText;
    Ref<PreviewControls> previewControls;
    Ref<SongPreview> preview;

    Ref<Node> goRole;
    Ref<Image> headRole;
    Ref<Label> roleKindText;

    // Whether such an offer may be made now. `type` is 1 for gold, 2 for a song and 3 for a cat or a board.
    bool AutoTrue(int type, bool isColdStart);
    void AutoShow(LandRweardType landRweardType, bool isColdStart, bool automatic);
    void Hide();

    // An index of `rate`, each as likely as its weight says; -1 if nothing has any weight.
    static int RandomNum(const std::vector<int>& rate);

    void OnStart() override;

private:
    // Starts the counts afresh on a new day.
    void TimeData();
    void DrawPrizes();
    void OfferGold(bool isColdStart);
    void OfferSong(bool isColdStart);
    void OfferRole(bool isColdStart);

    void CloseButtonClick() { Hide(); }
    void PlayButtonClick();
    void AdButtonClick();
    void PlayVideoRewards();
    void FilailTap();
    void GrantRole();

    const PushDatas* pushDatas = nullptr;  // The offer on show.
    const datatable_level* musicInfoItem = nullptr;
    const RoleAssets* roleAssets = nullptr;
    RoleKind roleType = RoleKind::Cat;
    std::string imageName;  // The song whose cover is held.
    bool isAuto = false;
    Pref<std::string> countedOn_{"PushUIPanelTime_", "-1"};
};

}  // namespace qv
