#pragma once

#include <optional>

#include "platform/scene/Component.h"

namespace qv {
class Camera;
}

namespace qv::Vantelo::Kv {

// Leads the game from the loading screen through the catalog and the tables into its first level, and into every
// level after that. It also keeps the calendar of launches.
class GameManager : public Component {
public:
    static inline Ref<GameManager> Instance;

    Ref<Camera> cameraWeDontUse;  // The launch scene's camera, which goes once a level scene brings its own.

    bool isStart = false;     // Start-up has been reported to analytics.
    int loginTime = 0;        // The number of this launch, from 1.
    bool isDayNew = false;    // Today is the day of the installation.
    bool isDayFirst = false;  // This is today's first launch.

    // `isDayNew`, and false when there is no game manager.
    static bool IsInstallDay() { return Instance && Instance->isDayNew; }

    void OnCreate() override;
    void OnFrame() override;

    void Init();
    void RefreshDay();
    // Loads the next level scene for the current song.
    void GotoLevel();

private:
    void InitAA();
    void OnAAInitCompleted();
    void InitDataTables();
    void OnDataTablesInitCompleted();
    void InitSDK();
    void EnterFirstSong();
    void OnLevelSceneLoaded();

    std::optional<bool> dataTableFlag;  // Empty until the tables are requested; true once they have all arrived.
};

}  // namespace qv::Vantelo::Kv
