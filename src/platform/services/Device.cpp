/*
 * Maps a locale's leading language code to the enum.
 */
#include "platform/services/Device.h"

namespace qv {

SystemLanguage LanguageOfLocale(const std::string& locale) {
    // "pt_BR.UTF-8" is cut to "pt"; "ru" has no separator and stays whole.
    const std::string code = locale.substr(0, locale.find_first_of("_-.@"));
    if (code == "en") return SystemLanguage::English;
    if (code == "ru") return SystemLanguage::Russian;
    if (code == "vi") return SystemLanguage::Vietnamese;
    if (code == "id") return SystemLanguage::Indonesian;
    if (code == "pt") return SystemLanguage::Portuguese;
    return SystemLanguage::Other;
}

}  // namespace qv
