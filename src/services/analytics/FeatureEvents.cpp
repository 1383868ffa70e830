/*
 * Reports what the player does in the game's features, such as the daily challenge, the lucky
 * wheel and the cat house. Each function builds one event, and many add the current song, looked
 * up at the moment of the call. Star counts of the daily challenge are reduced to a range of 0 to
 * 3 before they are sent. A language change also updates a super property, and so affects the
 * events that follow.
 */
#include <algorithm>

#include "services/analytics/AnalyticsUtility.h"
#include "services/analytics/Reporting.h"

namespace qv::AnalyticsUtility {
namespace {

// How many full passes of an endless run the stars come to.
int StarBucket(int stars) { return std::clamp(stars / 3, 0, 3); }

// Shared by entering and leaving the wheel, so that both events carry the same four properties.
void SendWheelVisit(const std::string& event, const std::string& cType, int step, int dailyStep, int adsStep) {
    Send(event, {{"CType", cType}, {"Step", step}, {"DailyStep", dailyStep}, {"Ads_Step", adsStep}});
}

}  // namespace

void Track_Home_Click(const std::string& buttonType) {
    Send("Home_Click", {{"Button", buttonType}, {"Name", CurrentSong()}});
}

// The key is "Ctype" here and in several other events, but "CType" in those of the daily challenge
// and the wheel. The two spellings are different properties to the receiver.
void Track_LoginUI(int, int bonus, const std::string& ctype) { Send("LoginUI", {{"Bonus", bonus}, {"Ctype", ctype}}); }

void Track_Login_Bonus(int bonus, const std::string& ctype) {
    Send("Login_Bonus", {{"Bonus", bonus}, {"Ctype", ctype}});
}

void Track_Rate_Us_Open() { Send("Rate_Us_Open", {{"Name", CurrentSong()}}); }

void Track_Rate_Us_Close(int starNum) { Send("Rate_Us_Close", {{"StarNum", starNum}, {"Name", CurrentSong()}}); }

void Track_DailyChallenge_Open(const std::string& cType) {
    Send("DailyChallenge_Open", {{"CType", cType}, {"Name", CurrentSong()}});
}

// Sends full passes, not stars: 2 stars give 0, 7 give 7 / 3 = 2, and 12 give 4, which is cut to
// 3.
void Track_DailyChallenge_Close(int starNumber, const std::string& cType) {
    Send("DailyChallenge_Close", {{"StarNum", StarBucket(starNumber)}, {"Name", CurrentSong()}, {"CType", cType}});
}

// Both figures are reduced in the same way and can be compared: 5 stars against a best of 9 are
// sent as 1 and 3.
void Track_DailyChallenge_End(int starNumber, int maxStarNumber) {
    Send("DailyChallenge_End",
         {{"StarNum", StarBucket(starNumber)}, {"Name", CurrentSong()}, {"MaxStar", StarBucket(maxStarNumber)}});
}

void Track_Flop_Page_Open(int num) { Send("Flop_Page_Open", {{"Num", num}, {"Name", CurrentSong()}}); }

void Track_Flop_Click(int num) { Send("Flop_Click", {{"Num", num}, {"Name", CurrentSong()}}); }

void Track_Funish_In() { Send("Funish_In"); }

void Track_Seat_Unlock(int floor, const std::string& seat, const std::string& ctype) {
    Send("Seat_Unlock", {{"Floor", floor}, {"Seat", seat}, {"Ctype", ctype}});
}

void Track_Floor_Unlock(int floor, const std::string& ctype) {
    Send("Floor_Unlock", {{"Floor", floor}, {"Ctype", ctype}});
}

void Track_Funish_End(int floor, const std::string& seat, int funishNum) {
    Send("Funish_End", {{"Floor", floor}, {"Seat", seat}, {"FunishNum", funishNum}});
}

void Track_Language_Change(const std::string& language) {
    // Sent before the super property changes, so this event still carries the old language beside
    // the new one in "After_Language". In the other order both would show the new one.
    Send("Language_Change", {{"After_Language", language}});
    SetLanguage(language);
}

// Sends the event alone; the "Audio" super property changes through `SetAudio`.
void Track_AudioChange(const std::string& str) { Send("AudioChange", {{"After_Audio", str}}); }

void LuckySpin_In(const std::string& CType, int Step, int DailyStep, int Ads_Step) {
    SendWheelVisit("LuckySpin_In", CType, Step, DailyStep, Ads_Step);
}

void LuckySpin_Quit(const std::string& CType, int Step, int DailyStep, int Ads_Step) {
    SendWheelVisit("LuckySpin_Quit", CType, Step, DailyStep, Ads_Step);
}

// Builds its own list because a roll has one property more than a visit, "CtypeDetail". The three
// step counts keep the names they have in `SendWheelVisit`, so a change there has to be repeated
// here.
void LuckySpin_Roll(const std::string& CtypeDetail, const std::string& CType, int Step, int DailyStep, int Ads_Step) {
    Send("LuckySpin_Roll", {{"Step", Step},
                            {"DailyStep", DailyStep},
                            {"Ads_Step", Ads_Step},
                            {"CType", CType},
                            {"CtypeDetail", CtypeDetail}});
}

}  // namespace qv::AnalyticsUtility
