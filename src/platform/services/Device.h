#pragma once

#include <string>

#include "platform/services/Service.h"

namespace qv {

// The system's language, as far as the game tells languages apart.
enum class SystemLanguage { Other, English, Russian, Vietnamese, Indonesian, Portuguese };

// The language of a locale's name or code, such as "pt_BR.UTF-8" or "ru".
SystemLanguage LanguageOfLocale(const std::string& locale);

enum class HeadsetType { None, Wired, Bluetooth };

// What the game can ask about the machine it runs on.
class Device : public Service<Device> {
public:
    virtual SystemLanguage Language() const { return SystemLanguage::English; }
    virtual std::string Model() const { return {}; }
    virtual std::string SystemVersion() const { return {}; }
    // Where the sound goes at this moment.
    virtual HeadsetType DetectHeadset() { return HeadsetType::None; }
};

}  // namespace qv
