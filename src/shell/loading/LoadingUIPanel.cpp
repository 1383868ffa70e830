/*
 * Shows and hides the loading screen, drives its bar and reports how long each load took. Show
 * resets the state of one load, Progress moves the bar on, and Hide takes the time and ends it.
 * ShowInit and HideInit wrap these for the launch, where initNode stands in for the progress bar.
 * StartWaiting and Waiting time a separate wait with their own pair of clock values.
 */
#include "shell/loading/LoadingUIPanel.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/core/Time.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "services/analytics/AnalyticsUtility.h"
#include "shell/language/Utilitys.h"
#include "shell/state/GameCacheData.h"

namespace qv::Vantelo::Kv {
namespace {

constexpr int kLongestWait = 5;

// The screen is up before the language table has loaded, so it carries its own texts, by `LanguageType`.
struct LoadingTexts {
    const char* loading = "";
    const char* tip = "";
};
// The position in this array is the language's number, so a new language needs its row at the same
// place as its enum member.
constexpr std::array<LoadingTexts, 5> kTexts{{
    {"Loading......", "Use earphones for better experience"},
    {"Загрузка......", "Наденьте наушники для наилучшего восприятия"},
    {"Đang tải......", "Đeo tai nghe để có trải nghiệm tốt nhất"},
    {"Sedang Mengunduh......", "Pakai Headset untuk merasakan pengalaman terbaik"},
    {"Carregando......", "Use fones de ouvido para uma melhor experiência."},
}};

// Rounds up, so a started second counts in full: 2.25 seconds are reported as 3.
int WholeSeconds(double start, double end) { return static_cast<int>(std::ceil(end - start)); }

}  // namespace

void LoadingUIPanel::OnCreate() {
    if (Instance) return;
    Instance = this;
    Hide(false, true);
}

// IsInitLoading must be set before Show, which would otherwise ask for a banner.
void LoadingUIPanel::ShowInit() {
    loadingNumber = 0;
    isFirstLoading = true;
    IsInitLoading = true;
    GameCacheData::Instance->ChallengeLevelPattern = 0;
    Show(true);
    progressNode->SetActive(false);
    initNode->SetActive(true);
}

// Brings the progress bar back for the level loads that follow.
void LoadingUIPanel::HideInit() {
    initNode->SetActive(false);
    progressNode->SetActive(true);
    Hide(true, true);
}

void LoadingUIPanel::Show(bool isFirst) {
    isLodingOver = false;
    node().SetActive(true);

    // ShowInit sets the count to 0 and its own Show raises it to 1. The next load still finds 1 <
    // 2 and shows goNormal; the one after finds 2 and shows goTips.
    const bool showsKeyArt = loadingNumber < 2 || isFirst;
    if (showsKeyArt) ++loadingNumber;
    goNormal->SetActive(showsKeyArt);
    goTips->SetActive(!showsKeyArt);

    // Must come before Progress(0), which would be ignored while cache still held the last load's
    // value.
    cache = 0;
    Progress(0);
    failNode->SetActive(false);
    startTime = Time::Now();
    if (const auto data = GameCacheData::Instance; data && !IsInitLoading) {
        data->ShowBanner("Other", data->PlayerPlayMusicID());
    }
    InitLoadingLanguage();
}

void LoadingUIPanel::Hide(bool isInitGame, bool hidebannder) {
    node().SetActive(false);
    failNode->SetActive(false);
    failClickEvent = {};
    endTime = Time::Now();
    AnalyticsUtility::Track_Loading(WholeSeconds(startTime, endTime), isInitGame ? "Login" : "LevelIn");
    if (hidebannder && GameCacheData::Instance && !IsInitLoading) GameCacheData::Instance->HideBanner();
    isLodingOver = true;
}

void LoadingUIPanel::Progress(float p) {
    if (p < cache) return;
    cache = p;
    fillImage->fillAmount = p;
    // Rounds up, so 0.125 reads 13%, and 100% can appear shortly before the bar is full.
    progressText->text = Utilitys::Format("{0}%", static_cast<int>(std::ceil(p * 100)));
}

void LoadingUIPanel::ShowFailed(Callback<> onFailed) {
    failNode->SetActive(true);
    failClickEvent = std::move(onFailed);
}

void LoadingUIPanel::FailClick() {
    // Hidden before the callback runs, so a retry that fails at once can show it again.
    failNode->SetActive(false);
    failClickEvent();
}

void LoadingUIPanel::StartWaiting() { startWaitingTime = Time::Now(); }

void LoadingUIPanel::Waiting(bool isHide) {
    endWaitingTime = Time::Now();
    // A wait that ran out counts as the full 5 seconds; others are capped there, so 2.25 gives 3
    // and 7 gives 5.
    const int seconds = isHide ? kLongestWait : std::min(WholeSeconds(startWaitingTime, endWaitingTime), kLongestWait);
    AnalyticsUtility::Track_Loading(seconds, "Waiting");
}

void LoadingUIPanel::InitLoadingLanguage() {
    const int stored = GameCacheData::Instance->LanguageTypeData;
    // Def falls back to the first row, English. Any other negative number becomes a huge index
    // and, like 5 or more, yields empty texts.
    const auto index = static_cast<std::size_t>(stored == static_cast<int>(LanguageType::Def) ? 0 : stored);
    const LoadingTexts texts = index < kTexts.size() ? kTexts[index] : LoadingTexts();
    loadingText->text = texts.loading;
    downLoadText->text = texts.loading;
    tileText->text = texts.tip;
}

}  // namespace qv::Vantelo::Kv
