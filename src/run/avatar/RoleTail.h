#pragma once

#include <vector>

#include "platform/scene/Routine.h"
#include "platform/scene/Template.h"

namespace qv {

class DampedChain;
class TailModel;

// The boards that trail behind the cat: one more for each partner collected, with a pulse running down them at every
// landing.
class RoleTail : public Component {
public:
    std::vector<Ref<Node>> allRoot;  // An anchor for each board there can be.
    Ref<DampedChain> rigBuilder;
    float initSpacing = -1;
    float weight = 1;
    float dampPosition = 0;
    float dampRotation = 0;
    float nextAnimatorTime = 0.08f;  // From one board's pulse to the next one's.
    float animatorTime = 0.08f;      // The length of a pulse.

    std::vector<Ref<TailModel>> allGoTali;  // The boards.
    int count = -1;                         // The last one shown.

    void Init();
    void SetSpacing(float spacing);
    void CreateTail(const Template& go);
    // Shows one more board.
    void ShowTail();
    void PlayAnimator() { StartRoutine(PulseWave()); }
    void Show() { node().SetActive(true); }
    void Hide();
    void ResetElement();
    void SetTailRotate(float rotateX, float rotateY);

private:
    Routine PulseWave();
};

}  // namespace qv
