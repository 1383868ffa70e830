#pragma once

#include <vector>

#include "platform/graphics/Material.h"
#include "platform/scene/Component.h"
#include "shell/records/TestData.h"

namespace qv {

// Tries a shader out. Each press of Space sweeps a free one of the material's "C1", "C2", ... from 0 to 1, and "Eat" is
// 1 while any sweeps.
class TestThree : public Component {
public:
    MaterialPtr goRenderer;
    // How many sweeps can run at once.
    int numnberSum = 10;
    std::vector<TestData> allTestData;

    void OnStart() override;
    void OnFrame() override;

private:
    void BeginSweep();
    void SetChannel(int id, float value);
};

}  // namespace qv
