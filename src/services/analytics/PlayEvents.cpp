/*
 * Sends the events of a player's progress: login, loading, entering and finishing a song, leaving,
 * and resource updates. The functions gather values from the caller and from the game's stored
 * data and hand them to `Send`. Some refresh super properties first, which has to happen before
 * the send so that the event carries the new values. `Track_Level_In` comes first in a run,
 * because it stores the entry type that the start, victory and fail events read back later. The
 * quit and miss events take that type from their caller instead.
 */
#include "platform/assets/AssetError.h"
#include "platform/core/Clock.h"
#include "run/controller/BaseGameController.h"
#include "services/analytics/AnalyticsUtility.h"
#include "services/analytics/Reporting.h"
#include "shell/startup/GameManager.h"
#include "shell/state/GameCacheData.h"
#include "ui/hud/InternalUIController.h"
#include "ui/root/InternalUIRootUIPanel.h"

namespace qv::AnalyticsUtility {
namespace {

// Dereferences the instance without a test, so the cache data must exist before an event that uses
// it is sent. `Track_Loading` is the one function here that checks first.
GameCacheData& Store() { return *GameCacheData::Instance; }

// Only reads the stored sum. Whether "Times" includes the current run depends on the caller having
// raised the sum before the event.
int Starts(const std::string& song) { return Store().GetLevelStartSum(song); }

// Joins role and vehicle with an underscore, so "A" and "B" give "A_B". Both must be selected,
// since neither result is tested.
std::string SkinInUse() {
    return Store().GetSelectedRoleAssets()->Name + "_" + Store().GetSelectedVehicleAssets()->Name;
}

// The super property is a copy of the stored number and stays at its old value until this runs
// again, so the level events call it just before they send.
void UpdateLevelsWon() { SetSuperProperty("levelwin", Store().GetThreeStarNumber()); }

// Reads the energy from the run's HUD. Without a root panel or a controller in it the answer is 0,
// so a quit can be reported even when no HUD is up.
int HeartsStanding() {
    const auto& root = InternalUIRootUIPanel::Instance;
    const auto hud = root ? root->GetInternalUIController() : nullptr;
    return hud ? hud->energy : 0;
}

// Turns the running game's progress into stars by the store's own rule; 0 when there is no game
// controller.
int StarsReached() {
    const auto& controller = BaseGameController::theCtrl;
    return controller ? Store().StarsForProgress(controller->currentGameData.Progress) : 0;
}

// The events about how a run went all open with the same six parameters.
void SendRun(const std::string& event, const std::string& name, int star, int energy, bool isEnergy, int duration,
             const Parameters& rest) {
    // The keys in `rest` must differ from these six, because the lists are simply joined. The
    // three callers below keep to that.
    Parameters properties{{"Name", name},     {"Star", star},         {"Times", Starts(name)},
                          {"Energy", energy}, {"IsEnergy", isEnergy}, {"Duration", duration}};
    properties.insert(properties.end(), rest.begin(), rest.end());
    Send(event, properties);
}

}  // namespace

// The advertising status goes out twice: as a property of the user and as a super property of the
// events. "Login" is sent last so that it already carries the levels, stars and status set above
// it.
void Track_Login(bool isNew, bool isfirstlogin, const std::string& logType, int pushID, int loginDay) {
    const std::string adsStatus = Store().AdDisableData == 1 ? "No_Ads" : "Normal";
    GameMode("Normal");
    UpdateLevelsWon();
    SetSuperProperty("levelin", Store().GameLevelInSumNumber.Get());
    SetIsNew(isNew);
    UserSet_Ads_Status(adsStatus);
    SetSuperProperty("Ads_Status", adsStatus);
    UpdateStars();
    Send("Login", {{"Isfirstlogin", isfirstlogin}, {"LogType", logType}, {"PushID", pushID}, {"LoginDay", loginDay}});
}

void Track_Level_In(const std::string& name, bool, const std::string& inType, const std::string& mode) {
    GameCacheData& store = Store();
    // Kept for `Track_Level_Start`, `Track_Level_Victory` and `Track_Level_Fail`, which have no
    // parameter for the entry type.
    store.playLevelType = inType;
    // Raised before "levelin" is set below, so the property counts this entry too: the fifth entry
    // is sent with 5.
    store.GameLevelInSumNumber += 1;
    store.MusicName = name;
    // Has to be read before the song is marked on the next line, or "IsFirst" would be false even
    // on the first entry.
    const bool isFirst = !store.GetFristIn(name);
    if (isFirst) store.SetFristIn(name);

    SetSuperProperty("Levelid", LevelId(name));
    SetSuperProperty("Name", name);
    SetSuperProperty("levelin", store.GameLevelInSumNumber.Get());
    UpdateLevelsWon();
    GameMode(mode);
    Send("Level_In", {{"Name", name},
                      {"InType", inType},
                      {"LastName", store.LastNameID.Get()},
                      {"Times", Starts(name)},
                      {"SkinUse", SkinInUse()},
                      {"IsDailyFirst", store.GetLevelInDailyFirstTime()},
                      {"IsFirst", isFirst}});
}

void Track_Level_Start(const std::string& name, bool) {
    Send("Level_Start",
         {{"Name", name}, {"SkinUse", SkinInUse()}, {"InType", Store().playLevelType}, {"Times", Starts(name)}});
}

void Track_Level_Quit(const std::string& name, int type, const std::string& inType) {
    // The reason for quitting is also left in the store, where it outlives the event.
    Store().levelQuitvalue = type;
    // Counts the seconds from `levelInTime`, which must already be set for this run;
    // `Track_Level_In` does not set it.
    const int duration = static_cast<int>((Clock::Now() - Store().levelInTime).seconds);
    Send("Level_Quit", {{"Name", name},
                        {"Type", type},
                        {"InType", inType},
                        {"Times", Starts(name)},
                        {"Energy", HeartsStanding()},
                        {"Duration", duration},
                        {"Star", StarsReached()}});
}

void Track_Level_Victory(const std::string& name, int star, int scores, int revive, int energy, bool isEnergy,
                         int duration, bool isFirst) {
    UpdateLevelsWon();
    SendRun("Level_Victory", name, star, energy, isEnergy, duration,
            {{"Scores", scores},
             {"Revive", revive},
             {"InType", Store().playLevelType},
             {"IsFirst", isFirst},
             {"SkinUse", SkinInUse()}});
}

void Track_Level_Fail(const std::string& name, float rate, int type, int score, int revive, int star, int energy,
                      bool isEnergy, int duration) {
    UpdateLevelsWon();
    SendRun("Level_Fail", name, star, energy, isEnergy, duration,
            {{"Rate", rate},
             {"Type", type},
             {"Scores", score},
             {"Revive", revive},
             {"InType", Store().playLevelType},
             {"SkinUse", SkinInUse()}});
}

void Track_Level_MIss(const std::string& name, int star, int energy, bool isEnergy, int duration, int rate, int type,
                      bool isDouble, int missTimes, const std::string& inType) {
    // Unlike victory and fail, this leaves "levelwin" as it was, and the entry type comes from the
    // caller, not from `playLevelType`.
    SendRun("Level_MIss", name, star, energy, isEnergy, duration,
            {{"Rate", rate}, {"Type", type}, {"IsDouble", isDouble}, {"MissTimes", missTimes}, {"InType", inType}});
}

void Track_Level_Revive(const std::string& name, const std::string& type, bool) {
    Send("Level_Revive", {{"Name", name}, {"ReviveType", type}});
}

void Track_Settle_Quit(const std::string& name, const std::string& type, const std::string& inType, bool) {
    Send("Settle_Quit", {{"Name", name}, {"SqType", type}, {"InType", inType}});
}

void Track_Leave_Game(bool, int duration, const std::string& name, int type, const std::string& page, bool,
                      bool isFirstLeave) {
    Send(
        "Leave_Game",
        {{"Duration", duration}, {"Name", name}, {"Type", type}, {"IsFirstLeave", isFirstLeave}, {"Leave_Page", page}});
}

void Track_Loading(int time, const std::string& ctype) {
    // Without both instances the loading event is dropped silently; it is not kept for later.
    if (!GameCacheData::Instance || !Vantelo::Kv::GameManager::Instance) return;
    // Only "LevelIn" has a song: it sends the current song and its table number. Other types send
    // the name "Login" and the number 0.
    const bool ofLevel = ctype == "LevelIn";
    const std::string name = ofLevel ? CurrentSong() : "Login";
    Send("Loading", {{"duration", time}, {"Ctype", ctype}, {"Name", name}, {"Levelid", ofLevel ? LevelId(name) : 0}});
}

void Track_Resource_Update(int state, int type, const std::string& name, std::int64_t size, const AssetError* error) {
    // Starts with the values for an update without an error: code -1 and two empty strings. An
    // error with an empty address keeps the -1 but still sends its message, while one with an
    // address and code 404 sends 404.
    Parameters properties{{"State", state},
                          {"Type", type},
                          {"Name", name},
                          {"Size", size},
                          {"ErrorCode", -1},
                          {"ErrorMessage", error ? error->message : ""},
                          {"ErrorUrl", error ? error->url : ""}};
    // The code is a long only where it is a server's answer.
    if (error && !error->url.empty()) SetParameter(properties, "ErrorCode", error->code);
    Send("Resource_Update", properties);
}

}  // namespace qv::AnalyticsUtility
