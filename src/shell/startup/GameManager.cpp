/*
 * Runs the launch as a chain of steps and then moves the game from level to level. Init shows the
 * loading screen, counts the launch and starts the asset system, whose completion event requests
 * the tables. OnFrame polls until both sets of tables are in, then the cached data is initialised,
 * analytics is told and the first song is entered. GotoLevel picks the scene and hands the change
 * to SwitchSceneUtility, which calls back once the level can be initialised.
 */
#include "shell/startup/GameManager.h"

#include <fmt/core.h>

#include "platform/core/Random.h"
#include "platform/graphics/camera/Camera.h"
#include "platform/services/Notifications.h"
#include "platform/services/SocialEvents.h"
#include "run/controller/BaseGameController.h"
#include "services/ads/ADUtility.h"
#include "services/analytics/AnalyticsUtility.h"
#include "services/device/HeadphoneCheckController.h"
#include "shell/assets/AAManager.h"
#include "shell/loading/LoadingUIPanel.h"
#include "shell/loading/SwitchSceneUtility.h"
#include "shell/startup/Launch.h"
#include "shell/state/DayStamp.h"
#include "shell/state/GameCacheData.h"
#include "shell/tables/DataCfg.h"
#include "shell/tables/bd_const.h"

namespace qv::Vantelo::Kv {
namespace {

// The tutorial has the first scene. After it, a launch begins anywhere in the round 0, 2, 1.
int SceneAfter(int index) {
    // The debug theme comes first and so overrides even the tutorial's scene.
    if (Launch::IsDebug()) return Launch::Instance->themeIndex;
    if (GameCacheData::Instance->ExternalGuide == 0) return 0;
    switch (index) {
        // An index of -1 means that no scene has been picked yet. From any start the cases below
        // run 0, 2, 1 and back to 0.
        case -1: return Random::Pick(std::vector{0, 2, 1});
        case 0: return 2;
        case 1: return 0;
        case 2: return 1;
        default: return index;
    }
}

}  // namespace

void GameManager::OnCreate() {
    if (!Instance) Instance = this;
}

void GameManager::Init() {
    LoadingUIPanel::Instance->ShowInit();
    RefreshDay();
    ADUtility::Instance->InitAD();
    InitAA();
}

// Each call counts as a launch, so it belongs once in start-up, before InitSDK reads loginTime and
// the day flags.
void GameManager::RefreshDay() {
    Pref<int> launches("KEY_LOGIN_TIME");
    Pref<std::string> firstDay("KEY_LOGIN_FIRST_DAY");
    Pref<std::string> latestDay("KEY_LOGIN_DAY_FIRST_TIME");

    // Tested before the count goes up, while 0 still marks the very first launch. A stored date
    // that cannot be read is replaced by today, which makes isDayNew true.
    if (launches == 0 || !DayStamp::Read(firstDay.Get())) firstDay = DayStamp::TodayDate();
    loginTime = ++launches;
    isDayNew = DayStamp::IsToday(firstDay.Get());
    AnalyticsUtility::SetIsNew(isDayNew);

    // Compared before today's date overwrites the stored one; the other way round, no launch would
    // count as the day's first.
    isDayFirst = !DayStamp::IsToday(latestDay.Get());
    if (isDayFirst) latestDay = DayStamp::TodayDate();
}

void GameManager::InitAA() {
    // Subscribed before AAInit starts the work that ends in this event, so the event cannot be
    // missed.
    AAManager::Instance->onAAInitCompleted.Add(this, [this] { OnAAInitCompleted(); });
    AAManager::Instance->AAInit();
}

void GameManager::OnAAInitCompleted() { InitDataTables(); }

void GameManager::InitDataTables() {
    bd_const::Init();
    DataCfg::Init(GameCacheData::Instance->GuideMusicName);
    dataTableFlag = false;
}

void GameManager::OnFrame() {
    // An empty flag also differs from false, so nothing happens until InitDataTables has set it.
    // Once it is true this returns at once, which keeps the next step from running every frame.
    if (dataTableFlag != false || !bd_const::hasInit || !DataCfg::hasInit()) return;
    dataTableFlag = true;
    OnDataTablesInitCompleted();
}

void GameManager::OnDataTablesInitCompleted() {
    GameCacheData::Instance->InitData();
    InitSDK();
    // Must precede EnterFirstSong, whose scene switch shows the screen again at once; a later
    // HideInit would take down the level's loading screen.
    LoadingUIPanel::Instance->HideInit();
    EnterFirstSong();
}

void GameManager::InitSDK() {
    // These properties describe the installation, so they are sent on launch number 1 alone.
    if (loginTime == 1) {
        AnalyticsUtility::UserSetOnce_First_LoginTime();
        AnalyticsUtility::UserSetOnce_FirstVersion();
        AnalyticsUtility::UserSetOnce_Cpu_type();
    }
    if (isDayFirst) AnalyticsUtility::UserAdd_PlayDays();
    AnalyticsUtility::UserSet_PhoneModel();
    AnalyticsUtility::UserSet_OSVersion();
    AnalyticsUtility::UserSet_NowVersion();
    AnalyticsUtility::UserSet_Scene();
    AnalyticsUtility::UserSet_last_game_start_time();
    AnalyticsUtility::UserAdd_OpenNum();

    // Empty unless a notification opened the game; the login is then reported as "App" with id 0.
    const std::optional<int> push = Notifications::Get().LaunchNotificationId();
    if (auto* headphones = node().Get<HeadphoneCheckController>()) headphones->InitAudioMethod();
    AnalyticsUtility::Track_Login(isDayNew, isDayFirst, push ? "Push" : "App", push.value_or(0),
                                  GameCacheData::Instance->LoginDayNumber);
    isStart = true;
    SocialEvents::Get().Initialise();
}

void GameManager::EnterFirstSong() {
    GameCacheData& data = *GameCacheData::Instance;
    std::string song = data.GuideMusicName;
    if (data.ExternalGuide != 0) {
        // "-1" stands for no song lined up, in which case the current song is kept.
        if (data.GetNextOrdinaryMusic != "-1") data.SetPlayMusic(data.GetNextOrdinaryMusic);
        song = data.PlayerPlayMusicID();
        data.playLevelType = "login";
    } else {
        data.playLevelType = "guide";
        data.LastNameID = data.ExternalResurrectionGuide != 0 ? "None" : "New";
    }
    AnalyticsUtility::Track_Level_In(song, isDayNew, data.playLevelType, "Normal");
    GotoLevel();
}

void GameManager::GotoLevel() {
    GameCacheData& data = *GameCacheData::Instance;
    data.GetMusicInfo(data.PlayerPlayMusicID());  // Replaces a song that has been withdrawn.
    // The index is stored so that the next call continues the round. Scene names count from 1:
    // after index 0 comes 2, which loads "Quorvina3".
    data.sceneIndex = SceneAfter(data.sceneIndex);

    // The bar stays at 0 while the scene loads: it is the level controller's, for the level's data.
    SwitchSceneUtility::Instance->SwitchTo(fmt::format("Quorvina{0}", data.sceneIndex + 1),
                                           {this, [](auto) { LoadingUIPanel::Instance->Show(false); }},
                                           {this, [](auto, float) { LoadingUIPanel::Instance->Progress(0); }},
                                           {this, [this](auto) { OnLevelSceneLoaded(); }});
}

void GameManager::OnLevelSceneLoaded() {
    if (cameraWeDontUse) cameraWeDontUse->node().Destroy();
    // Cleared so that later levels skip the removal.
    cameraWeDontUse = nullptr;
    if (BaseGameController::theCtrl) BaseGameController::theCtrl->Initialize();
}

}  // namespace qv::Vantelo::Kv
