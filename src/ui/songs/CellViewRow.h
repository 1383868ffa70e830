#pragma once

#include <string>
#include <vector>

#include "platform/widgets/Sprite.h"
#include "shell/assets/AssetSlot.h"
#include "ui/songs/CellView.h"

namespace qv {

class Button;
class Image;
class Label;

// One card of the song list. It shows a song and the player's records, and previews, unlocks and starts it.
class CellViewRow : public CellView {
public:
    static constexpr const char* kTag = "MusicLevelItem";

    Ref<Label> musicNameText;
    Ref<Label> authorNameText;
    Ref<Label> scoreText;
    Ref<Image> iconImage;
    Sprite IconDefSprite;                          // Stands in until the cover has loaded.
    Ref<Node> goBG, goNewBG, goActivitesBg;        // For an ordinary song, a prize and an event's song.
    std::vector<Ref<Node>> goStarCrownTrophyList;  // The three tiers,
    std::vector<Ref<Node>> goStarList;             // and their three marks each.
    std::vector<Ref<Node>> goLabelType;            // New, hot.
    std::vector<Ref<Node>> goDifficultyType;       // Hard, expert.

    Ref<Button> collectionButton;
    Ref<Image> collectionImage;  // An empty heart over a full one: it turns transparent for a favourite.

    Ref<Button> musicPlayButton;
    Ref<Node> goMusicPlay;  // Takes the button's place during the preview.
    Ref<Image> PlayMusicRawImage;
    Ref<Node> goLoadAniamtor;  // The preview is loading.
    Ref<Node> goSelect;

    Ref<Node> goLcok, goUnlock;  // What a locked song shows, and an unlocked one.
    Ref<Button> playButton;
    Ref<Button> videoUnlockButton;
    Ref<Button> tokenUnlockButton;
    Ref<Image> tokenUnlockImage;
    Ref<Label> tokenUnlockText;
    Sprite goldSprite, diamondSprite;
    Ref<Node> goTips;      // Says that there is no video.
    Ref<Node> goGoldTips;  // Says that the gold is not enough.

    std::string musicID;

    // The entry must be a `RowData`.
    void SetData(std::shared_ptr<const Data> data, int index) override;
    // Lets go of the cover.
    void Release() { iconHandler.Release(); }

    void UnlockData(MusicUnlockType type);
    // Catches up with an unlock that was made elsewhere.
    void UpdateUnlock();
    // 1 to 3 are stars, 4 to 6 crowns and 7 to 9 trophies.
    void StarShow(int value);
    void LabelTypeShow(LabelType labelType);
    void DifficultyTypeShow(DifficultyType difficultyType);
    void IconImage(Sprite sprite);
    Sprite TokenSprite(bool isGold) const { return isGold ? goldSprite : diamondSprite; }

    // Shows whether the song is a favourite, and answers so.
    bool GetCollection(const std::string& id);
    void CollectionButtonClick();

    void MusicPlayButtonClick();
    void MusicPlayShow();
    void ShowPlayAnimator();
    void HidePlayAnimator();

    void PlayButtonClick() { PlayGame(false); }
    // Leaves the level for the card's song. `isNew`: it has just been paid for.
    void PlayGame(bool isNew);
    void TokenUnlockButtonClick(bool isGold, int number);
    void PlayVideoAdvertisementClick();

    void OnCreate() override;

private:
    void ShowLock(bool unlocked);
    void ShowUnlockButtons();
    void ShowBackground();
    bool IsForSale() const { return !isUnlock && !_rowData->disable; }
    void BuyWithGold(int price);
    void BuyWithDiamonds(int price);

    const RowData* _rowData = nullptr;  // `_data` as what it is.
    bool isUnlock = false;
    AssetSlot<Sprite> iconHandler{ResourceType::Cover};
};

}  // namespace qv
