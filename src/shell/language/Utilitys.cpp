/*
 * Settles the interface language at start-up and then serves texts in it. InitLanguage sets
 * CurrentLanguage from the stored choice or the device, and GetInfoById picks the matching column
 * of the language table by it. FillIn puts values into the placeholders of such a text. Init also
 * adds the scene switcher to the first scene and starts the notifications.
 */
#include "shell/language/Utilitys.h"

#include "platform/core/Log.h"
#include "platform/scene/Scenes.h"
#include "platform/services/Device.h"
#include "services/analytics/AnalyticsUtility.h"
#include "services/device/AndroidNotificationSender.h"
#include "shell/loading/SwitchSceneUtility.h"
#include "shell/state/GameCacheData.h"
#include "shell/tables/DataCfg.h"

namespace qv::Utilitys {
namespace {

LanguageType DetectLanguage() {
    switch (Device::Get().Language()) {
        case SystemLanguage::Russian: return LanguageType::Russian;
        case SystemLanguage::Vietnamese: return LanguageType::Vietnamese;
        case SystemLanguage::Indonesian: return LanguageType::Indonesian;
        case SystemLanguage::Portuguese: return LanguageType::Portuguese;
        default: return LanguageType::English;
    }
}

}  // namespace

void Init() {
    InitLanguage();
    InitLoadScene();
    InitNotification();
}

// Def is -1 and so fails the range test like a damaged number does. The detected language is
// written back, so later launches find a valid choice and keep it even if the device's language
// changes.
void InitLanguage() {
    Pref<int>& stored = GameCacheData::Instance->LanguageTypeData;
    // A number that is no language would blank every label, so it counts as no choice.
    if (stored < 0 || stored > static_cast<int>(LanguageType::Portuguese)) stored = static_cast<int>(DetectLanguage());
    CurrentLanguage = static_cast<LanguageType>(stored.Get());
    AnalyticsUtility::SetLanguage(LanguageName(CurrentLanguage));
    AnalyticsUtility::UserSet_Language(LanguageName(CurrentLanguage));
}

void InitLoadScene() { Scenes::First().AddChild("Load").Add<SwitchSceneUtility>(); }

void InitNotification() { AndroidNotificationSender::Init(); }

bool IsRu() { return Device::Get().Language() == SystemLanguage::Russian; }

std::string LanguageName(LanguageType language) {
    switch (language) {
        case LanguageType::English: return "English";
        case LanguageType::Russian: return "Russian";
        case LanguageType::Vietnamese: return "Vietnamese";
        case LanguageType::Indonesian: return "Indonesian";
        case LanguageType::Portuguese: return "Portuguese";
        default: return "Def";
    }
}

// The row is looked up at each call, so a caller that keeps the string must ask again after a
// language change.
std::string GetInfoById(int id) {
    const language_table* row = DataCfg::language_tables.Find(id);
    if (!row) {
        Log::Error("Language Table Has No Id {0}", id);
        return {};
    }
    switch (CurrentLanguage) {
        case LanguageType::English: return row->English;
        case LanguageType::Russian: return row->Russian;
        case LanguageType::Vietnamese: return row->Vietnamese;
        case LanguageType::Indonesian: return row->Indonesian;
        case LanguageType::Portuguese: return row->Portuguese;
        default: return {};
    }
}

// Works through the text from the left and never scans inserted values again, so braces inside an
// argument stay as they are. With the one argument "42", "{0}%" becomes "42%", while "{5}" is
// copied unchanged.
std::string FillIn(std::string_view text, std::initializer_list<std::string> arguments) {
    std::string filled;
    while (!text.empty()) {
        const bool isBraced = text.size() >= 3 && text[0] == '{' && text[2] == '}';
        // Placeholders have a single digit: "{10}" fails the brace test. The -1, like a character
        // below '0', turns into a huge unsigned number, so the one comparison with the argument
        // count rejects it too.
        const auto index = static_cast<std::size_t>(isBraced ? text[1] - '0' : -1);
        const bool isArgument = index < arguments.size();
        filled += isArgument ? arguments.begin()[index] : text.substr(0, 1);
        text.remove_prefix(isArgument ? 3 : 1);
    }
    return filled;
}

}  // namespace qv::Utilitys
