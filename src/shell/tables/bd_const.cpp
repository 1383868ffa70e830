#include "shell/tables/bd_const.h"

#include "platform/assets/JsonRecord.h"
#include "platform/core/Log.h"
#include "shell/records/Limits.h"
#include "shell/tables/ConfigLoader.h"

namespace qv {

constexpr float kSlowestSlide = 0.1f;
constexpr float kFastestSlide = 1000;
constexpr float kMostSeconds = 3600;

void bd_const::Init() {
    // A constant that a newer table leaves out keeps its built-in value: 0 would mean no hearts, or no steering.
    ConfigLoader::LoadBuiltIn("Json/bd_const.json", OnLoaded);
    hasInit = false;
    ConfigLoader::Load("bd_const", OnLoaded);
}

void bd_const::OnLoaded(const std::string& text) {
    const auto json = JsonRecord::Parse(text);
    json.Read("id", id);
    json.Read("NextPriority", NextPriority);
    json.Read("ConverCoinsPercent", ConverCoinsPercent);
    json.Read("ConverTimeForward", ConverTimeForward);
    json.Read("InputScale", InputScale);
    json.Read("SlideSpeed", SlideSpeed, kSlowestSlide, kFastestSlide);
    json.Read("ScoreSingle", ScoreSingle);
    json.Read("IntHP", IntHP, 1, Limits::kHearts);
    json.Read("ReviveHP", ReviveHP, 1, Limits::kHearts);
    json.Read("ResurrectionTime", ResurrectionTime, 0.f, kMostSeconds);
    json.Read("InvincibleTime", InvincibleTime, 0.f, kMostSeconds);
    json.Read("CameraDamp", CameraDamp);
    if (const auto name = json.Find("TokenName"); name && !name->IsString()) {
        Log::Error("error: info:TokenName value: {}", name->Text());  // Only a label: no reason to drop the rest.
    } else {
        json.Read("TokenName", TokenName);
    }
    json.Read("GoldUINumber", GoldUINumber, 0, Limits::kGold);
    hasInit = true;
}

}  // namespace qv
