#pragma once

#include <fmt/core.h>

#include <initializer_list>
#include <string>
#include <string_view>

namespace qv {

// The numbers are stored, and are the rows of the settings screen's list. `Def` is "none chosen yet".
enum class LanguageType { Def = -1, English, Russian, Vietnamese, Indonesian, Portuguese };

// The interface language and its texts, and the launcher's small start-up steps.
namespace Utilitys {

inline LanguageType CurrentLanguage = LanguageType::English;

void Init();
void InitLanguage();
void InitLoadScene();
void InitNotification();

// The device is set to Russian, whichever language the player picked.
bool IsRu();
// The enum member's name, as analytics wants it.
std::string LanguageName(LanguageType language);

// The language table's text in the current language; empty, with a logged error, for an unknown id.
std::string GetInfoById(int id);

// Fills in {0}, {1}... Texts may be downloaded, so any other brace is left as it stands rather than being an error.
std::string FillIn(std::string_view text, std::initializer_list<std::string> arguments);

template <class... Arguments>
std::string Format(std::string_view text, const Arguments&... arguments) {
    return FillIn(text, {fmt::format("{}", arguments)...});
}

template <class... Arguments>
std::string GetInfoById(int id, const Arguments&... arguments) {
    return Format(GetInfoById(id), arguments...);
}

}  // namespace Utilitys
}  // namespace qv
