#pragma once

#include "platform/core/Clock.h"
#include "platform/scene/Component.h"

namespace qv::Vantelo::Kv {

// The launcher: takes the first step of start-up, holds the developer switches and reports when the player leaves.
class Launch : public Component {
public:
    static inline Ref<Launch> Instance;

    bool isDebug = false;  // Skips the tutorial and makes everything free.
    int themeIndex = 0;    // The level scene to use while `isDebug` is set.
    bool Auto = false;     // The game plays itself.
    bool ShowFPS = false;

    bool InAD = false;  // A full-screen advertisement is up, so a pause is not the player leaving.
    DateTime dtIn;      // When the current stay in the foreground began.

    // False when there is no launcher.
    static bool IsDebug() { return Instance && Instance->isDebug; }

    void OnCreate() override;
    void OnStart() override;
    void OnPause(bool paused) override;
    void OnQuit() override;

    void Init();
    void LeaveEvent();

private:
    Routine InitAtEndOfFrame();
};

}  // namespace qv::Vantelo::Kv
