#pragma once

#include <string>

#include "platform/core/Callback.h"
#include "platform/scene/Component.h"

namespace qv {

// Starts the asset system and brings its remote catalog up to date. Whatever the server does, it then reports ready.
class AAManager : public Component {
public:
    // The stored switch that picks the server's test folder, from the next launch on: 1 is on.
    static constexpr const char* DEBUG_KEY = "RemoteCatalogDebug_";

    static inline Ref<AAManager> Instance;
    static inline bool debugFlag = false;

    Event<> onAAInitCompleted;

    // The server's folder: "production" or "test".
    static std::string RemotePath();

    void OnCreate() override;
    void AAInit();

private:
    void InitDone();
    Routine CheckCatalogs();
};

}  // namespace qv
