/*
 * Drives shader channels from a pool of numbered slots. The start adds a free slot for each
 * channel and zeroes it, or disables the component if there is no material. A press takes the
 * first free slot, and the end of its sweep zeroes the channel and frees the slot.
 */
#include "run/editor/TestThree.h"

#include <fmt/core.h>

#include "platform/core/Input.h"
#include "platform/motion/Tween.h"

namespace qv {

void TestThree::OnStart() {
    if (!goRenderer) return SetEnabled(false);
    for (int id = 1; id <= numnberSum; ++id) {
        allTestData.push_back({id, false});
        SetChannel(id, 0);
    }
    goRenderer->SetInt("Eat", 0);
}

void TestThree::OnFrame() {
    if (Input::KeyWentDown(Input::Key::Space)) BeginSweep();
    goRenderer->SetInt("Eat", std::ranges::any_of(allTestData, &TestData::isUse));
}

void TestThree::BeginSweep() {
    const auto free = std::ranges::find(allTestData, false, &TestData::isUse);
    // While all slots are busy, a press is ignored.
    if (free == allTestData.end()) return;
    free->isUse = true;
    const auto index = free - allTestData.begin();
    const int id = free->id;
    Tween::Value(this, 0, 1, 1, [this, id](float value) { SetChannel(id, value); }).OnComplete([this, id, index] {
        SetChannel(id, 0);
        allTestData[index].isUse = false;
    });
}

void TestThree::SetChannel(int id, float value) { goRenderer->SetFloat(fmt::format("C{}", id), value); }

}  // namespace qv
