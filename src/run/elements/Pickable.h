#pragma once

#include "run/avatar/BaseBall.h"
#include "run/elements/Collectable.h"

namespace qv {

// A coin, alone or in a line.
class Pickable : public Collectable {
public:
    std::vector<BaseBall::AudioType> scoreAudios{BaseBall::AudioType::Score0, BaseBall::AudioType::Score1,
                                                 BaseBall::AudioType::Score2};

    void Initialize() override;
    void TriggerEnter(BaseBall& ball) override;
    void ResetElement() override;

    // For authoring. A line ("flower group") runs straight from each of its break points to the next.

    std::vector<Ref<Pickable>> allFlowerGroup;  // The members, kept by the line's parent.
    Ref<Pickable> flowerParent;

    void InitFlowerGroup() { allFlowerGroup.clear(); }
    void SetFlowerGroup(Pickable& goFlower) { allFlowerGroup.push_back(goFlower); }
    // Follows up a change of `isBreak`.
    void SetBreak();
    void OnBreak() { SetBreak(); }
    void UpdateAllBreakData();
    void UpdateBreakData();
    // Straightens the stretch after this break point; the editor's form also the one before it.
    void SelectionUpdateBreakData();
    void EditorSelectionUpdateBreakData();
    static Vec3 GetBetweenPoint(Vec3 start, Vec3 end, float percent) { return Lerp(start, end, percent); }
    void OnDrawGizmos(Gizmos& gizmos) const override;

private:
    void ClearBreakData();

    Ref<Pickable> startBreak;
    Ref<Pickable> endBreak;
    std::vector<Ref<Pickable>> startFlowerGroup;  // The members back to `startBreak`.
    std::vector<Ref<Pickable>> endFlowerGroup;    // The members up to `endBreak`.
};

}  // namespace qv
