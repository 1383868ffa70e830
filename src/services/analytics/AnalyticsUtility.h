#pragma once

#include <cstdint>
#include <string>

namespace qv {

struct Impression;
struct AssetError;
struct RoleAssets;

// Everything that the game reports, one function for each event or property. Names, parameters and their order are the
// receiving services' data format, odd spellings included. An argument whose name is commented out is not sent.
namespace AnalyticsUtility {

// Starts the event-analytics and attribution services.
void StartManually();

// Super properties, which every later event carries.
void GameMode(const std::string& mode);
void SetLanguage(const std::string& language);
void SetAudio(const std::string& str);
void SetIsNew(bool isNew);
void UpdateStars();
void UpdateLevel_In();

// User properties. The `New` ones are sent on the install day only.
void UserSetOnce_First_LoginTime();
void UserSetOnce_FirstVersion();
void UserSetOnce_Cpu_type();
void UserSet_Ads_Status(const std::string& type);
void UserSet_Latest_Source(const std::string& status);
void UserSet_PhoneModel();
void UserSet_OSVersion();
void UserSet_NowVersion();
void UserSet_last_game_start_time();
void UserSet_NewLastPage(const std::string& page);
void UserSet_Language(const std::string& language);
void UserSet_Scene();
void UserAdd_OpenNum();
void UserAdd_Coins(int num);
void UserAdd_Diamonds(int num);
void UserAdd_Stars(int num);
void UserAdd_RvAdsNum();
void UserAdd_InterAdsNum();
void UserAdd_NewUserPlayTime(int num);
void UserAdd_NewUserLevels(const std::string& levelId);
void UserAdd_NewUserLevelsWin(const std::string& levelId);
void UserAdd_LevelsIn(const std::string& levelId);
void UserAdd_LevelsWin(const std::string& levelId);
void UserAdd_PlayDays();

// Play. `name` is a song's id.
void Track_Login(bool isNew, bool isfirstlogin, const std::string& logType, int pushID, int loginDay);
void Track_Level_In(const std::string& name, bool /*isNew*/, const std::string& inType, const std::string& mode);
void Track_Level_Start(const std::string& name, bool /*isNew*/);
void Track_Level_Quit(const std::string& name, int type, const std::string& inType);
void Track_Level_Victory(const std::string& name, int star, int scores, int revive, int energy, bool isEnergy,
                         int duration, bool isFirst);
void Track_Level_Fail(const std::string& name, float rate, int type, int score, int revive, int star, int energy,
                      bool isEnergy, int duration);
void Track_Level_MIss(const std::string& name, int star, int energy, bool isEnergy, int duration, int rate, int type,
                      bool isDouble, int missTimes, const std::string& inType);
void Track_Level_Revive(const std::string& name, const std::string& type, bool /*isNew*/);
void Track_Settle_Quit(const std::string& name, const std::string& type, const std::string& inType, bool /*isNew*/);
void Track_Leave_Game(bool /*isLevel*/, int duration, const std::string& name, int type, const std::string& page,
                      bool /*isNew*/, bool isFirstLeave);
void Track_Loading(int time, const std::string& ctype);
// `state`: 1 begun, 2 finished, 3 failed. `type`: 1 configuration text, 2 sprite, 3 audio clip or icon, 4 level data.
void Track_Resource_Update(int state, int type, const std::string& name, std::int64_t size,
                           const AssetError* error = nullptr);

// Advertisements. `adsType` is an offer's tracking name, such as "AdRevive".
void Track_Ads_Show(const std::string& adsType);
void Track_Ads_Click(const std::string& adsType, int adsNumAll, int adsNumNow);
void Track_Ads_Suc(const std::string& adsType, int adsNumAll, int adsNumNow);
void Track_Ads_Return(const std::string& adsType, int adsNumAll, int adsNumNow);
void Track_Ads_Interstitial_Pre(const std::string& adsType);
void Track_Ads_Interstitial(const std::string& adsType, const std::string& name, bool /*isNew*/);
void Track_Ads_Banner(const std::string& adsType, const std::string& name, bool /*isNew*/);
void Track_Ads_Native(const std::string& adfrom);
void Track_Ads_Splash(const std::string& adsType, const std::string& adfrom);
void Push_Ads_Show(const std::string& AdsType, int DailyNum, int DailyNum_Ads, const std::string& CType);
void Ad_Revenue_Postback(const Impression& impression);

// Economy. `coinAll` is the balance afterwards and `coinNum` the change. "Unclock" is an unlock.
void Track_Coins_Get(int coinAll, int coinNum, const std::string& cType, const std::string& name, bool isDouble);
void Track_Coins_Use(int coinAll, int scene, int coinNum, const std::string& cType, const std::string& name);
void Diamond_Use(int coinAll, int coinNum, int scene, const std::string& cType, const std::string& name);
void Star_Get(int coinAll, int coinNum, const std::string& cType, bool /*isNew*/, const std::string& name);
void Unclock_Suc(const std::string& name, const std::string& cType, int scene, bool /*isNew*/);
void Unclock_Fail(const std::string& name, const std::string& cType, int scene, bool /*isNew*/);

// Cats (`type` 0) and boards (any other).
void Track_Skin_Get(int type, const RoleAssets& role, const std::string& page, const std::string& skinType);
void Track_Skin_Use(int type, const RoleAssets& role, const std::string& page, const std::string& skinType,
                    const std::string& cType);
void Track_Skin_End();

// Features. "Flop" is the card flip and "Funish" the cat house.
void Track_Home_Click(const std::string& buttonType);
void Track_LoginUI(int /*days*/, int bonus, const std::string& ctype);
void Track_Login_Bonus(int bonus, const std::string& ctype);
void Track_Rate_Us_Open();
void Track_Rate_Us_Close(int starNum);
void Track_DailyChallenge_Open(const std::string& cType);
void Track_DailyChallenge_Close(int starNumber, const std::string& cType);
void Track_DailyChallenge_End(int starNumber, int maxStarNumber);
void Track_Flop_Page_Open(int num);
void Track_Flop_Click(int num);
void Track_Funish_In();
void Track_Seat_Unlock(int floor, const std::string& seat, const std::string& ctype);
void Track_Floor_Unlock(int floor, const std::string& ctype);
void Track_Funish_End(int floor, const std::string& seat, int funishNum);
void Track_Language_Change(const std::string& language);
void Track_AudioChange(const std::string& str);
void LuckySpin_In(const std::string& CType, int Step, int DailyStep, int Ads_Step);
void LuckySpin_Quit(const std::string& CType, int Step, int DailyStep, int Ads_Step);
void LuckySpin_Roll(const std::string& CtypeDetail, const std::string& CType, int Step, int DailyStep, int Ads_Step);

// Attribution. All but "af_Level" and the revenue milestones are held back while this switch is off, as it is shipped.
extern bool isEscalationAF;
void AppsFlyerTrack_Level(int victoryNumber);
void AppsFlyerTrack_LevelNumber(int id);
void AppsFlyerTrack_AdRewardAD();
void AppsFlyerTrack_AdRewardADNumber();
void AppsFlyerTrack_InsertionADs();
void AppsFlyerTrack_InsertionADsNumber();
void AppsFlyerTrack_levelwin();
void AppsFlyerTrack_CoinsGetdouble();
void AppsFlyerTrack_Skin(const std::string& name);
void AppsFlyerTrack_Skinuse(const std::string& name);
void Af_iaa_revenue(const std::string& value);

}  // namespace AnalyticsUtility
}  // namespace qv
