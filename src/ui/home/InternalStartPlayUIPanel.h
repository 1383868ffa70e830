#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Node.h"
#include "run/controller/BaseGameController.h"

namespace qv {

class Button;
class Image;
class Label;
class Texture;
class ThemeController;
class UIToggleRoot;
struct datatable_level;
template <class T>
class AssetSlot;

// The home screen, which lies over the loaded level: the song's records, the feature buttons and the play button. After
// a revive it comes back bare, to wait for the tap that resumes the run.
class InternalStartPlayUIPanel : public Component {
public:
    Ref<Button> playButton;
    Ref<Node> goAnimator;           // Plays the screen's entrance.
    std::vector<Ref<Node>> goHand;  // The hand pointers.
    std::vector<Ref<Node>> goBG_2;  // What a revive does not show.
    Ref<Node> goReviveHint;         // What only a revive shows.
    Ref<Node> goBG;                 // Covers the screen until a revive has been carried out.
    std::vector<Ref<Image>> allImage;

    // The first-run overlay.
    Ref<Node> goGuide;
    Ref<Button> guideButton;
    Ref<Button> guideCloseButton;

    // The song and its records.
    Ref<Label> musicNameText;
    Ref<Label> musicArtNameText;
    Ref<Label> maxText;
    std::vector<Ref<Node>> allNormalStar;
    std::vector<Ref<Node>> allEndlessList;  // The groups of stars, crowns and trophies,
    std::vector<Ref<Node>> allEndlessStar;  // and their nine icons.
    Ref<Node> goScoreText;                  // The best endless score.
    Ref<Label> scoreText;
    std::array<Color, 3> difficulty;  // Normal, hard, expert.

    // The player's level, and the way to the next card flip: up to level 5, and from then on.
    Ref<Label> lvText;
    Ref<Node> goLevelProgress;
    std::vector<Ref<Label>> levelText;
    Ref<Image> progressImage;
    Ref<Node> goLevelProgress_2;
    std::vector<Ref<Label>> levelText_2;  // From the right.
    Ref<Image> progressImage_2;

    // The choice between normal and endless mode.
    Ref<Node> goPattern;
    Ref<UIToggleRoot> patternUIToggleRoot;

    Ref<Button> musicButton;
    Ref<Button> shopButton;
    Ref<Button> setButton;
    Ref<Button> loginRewardButton;
    Ref<Button> challengeLevelButton;
    Ref<Button> goLuckyDraw;
    Ref<Node> goMusicRedPoint;
    Ref<Node> goShopRedPoint;

    // Two extra hearts for a video.
    Ref<Button> playVideoButton;
    Ref<Node> goTap;  // Says that there is no video.
    Ref<Node> loveTransform;

    // The event song for a video.
    Ref<Button> activitesButton;
    Ref<Image> activitesMusicHead;
    Ref<Label> activitesMusicName;
    Ref<Node> goActivitesTips;

    // The countdown of the dice event, which runs while `isPlayDice` is set.
    Ref<Button> playDiceButton;
    Ref<Label> playDiceText;
    bool isPlayDice = false;
    DateTime dateTimePlayDice;  // When the event began.

    // `isDeath`: after a lost run, rather than on entering the level.
    void Init(const datatable_level& song, bool isDeath);
    // Shows the screen for a revive.
    void InitDeath(const datatable_level& song, const BaseGameController::GameData& run, bool resurrection);
    void Hide();
    void PlayButtonClick();
    // The revive has been carried out: a tap may now resume the run.
    void ShutBG();

    // Where bought hearts set out from.
    Vec2 GetStartLovePos() const;
    void PlayVideoButtonHide();
    // Hides the song list's red point.
    void HideRedPoint(int type);
    // Works the shop's red point out afresh.
    void InitRoleNew();
    void ShowHideHand(bool isShow);
    void SetImageBgColor(Color color);
    // The language has changed.
    void UpdatePlayDiceTime();
    void ShowDifficultyUI();

    // Loads a song's cover into the image, and holds it until it is released by the same name.
    void IconImage(const std::string& name, Ref<Image> image);
    void ReleaseLoadIcon(const std::string& key);

    // Refreshes the preview marks of every song card.
    void DataItemUpDate();
    // Reports that a song is offered for a video; once for each showing of this screen.
    void Ads_Show();
    // The pop-up queue has ended; the role trial has closed. Neither changes anything here.
    void BuildingGuide() {}
    void SetUpdateRoleTrialTime(int /*second*/) {}

    void OnStart() override;
    void OnFrame() override;

private:
    void Show(bool isDeath);
    void ShowForNewRun(bool isDeath);
    void ShowFirstRunGuide();
    void StartNewRun();

    void InitHideUI();
    void InitShowUI();
    void HideFeatures();
    void PatternUIToggleRootUpadte();
    void SelectMode(int index);
    void GoGuideClick();
    void MusicButtonClick();
    void ShopButtonClick();
    void SetButtonClick();
    void LoginRewardButtonClick();
    void ChallengeLevelButtonClick();
    void GoLuckyDrawClick();

    void ShowText();
    void NormalStarShow(int value);
    void EndlessStarShow(int value);
    void EndlessScoreShow(int value);
    void LevelProgress();

    void PlayVideoButtonClick();
    void PlayVideoRewards();
    void FilailTap();
    void ShowActivitesMusic();
    void ActivitesButtonClick();
    void PlayVideoActivitesRewards();
    void ActivitesFilailTap();
    void ShowDiceCountdown();

    const datatable_level* musicInfoItem = nullptr;
    const datatable_level* activitesMusic = nullptr;
    std::string musicName;
    std::string artMusicName;  // The artist.
    std::string musicPath;     // The song id.
    BaseGameController::GameData gameData;
    Ref<ThemeController> themeController;
    bool isResurrection = false;  // The screen is up for a revive.
    bool isInput = false;
    bool isGuide = false;
    bool isReport = false;
    float delay = 0.5f;  // Seconds until the play button listens.

    std::string imageName;  // The event song whose cover is held.
    std::multimap<std::string, std::shared_ptr<AssetSlot<Texture>>> allIconHandler;
    std::string playDiceTime;  // The countdown's format.
    float timerPlayDiceNumber = 0;
};

}  // namespace qv
