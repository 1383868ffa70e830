#include "shell/tables/bd_const.h"

#include "platform/assets/JsonRecord.h"
#include "platform/core/Log.h"
#include "shell/tables/ConfigLoader.h"

namespace qv {

void bd_const::Init() { ConfigLoader::Load("bd_const", OnLoaded); }

void bd_const::OnLoaded(const std::string& text) {
    const auto json = JsonRecord::Parse(text);
    json.Read("id", id);
    json.Read("NextPriority", NextPriority);
    json.Read("ConverCoinsPercent", ConverCoinsPercent);
    json.Read("ConverTimeForward", ConverTimeForward);
    json.Read("InputScale", InputScale);
    json.Read("SlideSpeed", SlideSpeed);
    json.Read("ScoreSingle", ScoreSingle);
    json.Read("IntHP", IntHP);
    json.Read("ReviveHP", ReviveHP);
    json.Read("ResurrectionTime", ResurrectionTime);
    json.Read("InvincibleTime", InvincibleTime);
    json.Read("CameraDamp", CameraDamp);
    if (const auto name = json.Find("TokenName"); name && !name->IsString()) {
        Log::Error("error: info:TokenName value: {}", name->Text());  // Only a label: no reason to drop the rest.
    } else {
        json.Read("TokenName", TokenName);
    }
    json.Read("GoldUINumber", GoldUINumber);
    hasInit = true;
}

}  // namespace qv
