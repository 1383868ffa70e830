#pragma once

#include <string>

#include "platform/core/Callback.h"
#include "platform/scene/Component.h"

namespace qv {

// Replaces one level scene by the next, beside the launch scene. The old one goes only once the new one has loaded.
class SwitchSceneUtility : public Component {
public:
    static inline Ref<SwitchSceneUtility> Instance;

    std::string curName;  // The scene on its way.
    bool isLoading = false;

    void OnCreate() override;

    // Each callback gets the scene's name. A request is dropped while a switch runs, `finish` included.
    void SwitchTo(const std::string& name, Callback<std::string> start, Callback<std::string, float> loading,
                  Callback<std::string> finish);

private:
    Routine Switch();
    void Finish();

    Callback<std::string> onStart;
    Callback<std::string, float> onLoading;
    Callback<std::string> onFinish;
};

}  // namespace qv
