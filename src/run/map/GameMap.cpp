/*
 * Lays out a level's elements, keeps them in lists by depth, and moves and recycles those around
 * the cat. PreInitialize creates the children, then Initialize readies and sorts them, and Group
 * files each in the lists it belongs to. Those lists go by the depth at which an element was first
 * laid, which holds even after it has been moved on, so ForEachBetween can find a stretch by
 * binary search. UpdateMap does the work of a frame and hands over to Recycle, which shares
 * ResetIndex and ifiniteCount with that search.
 */
#include "run/map/GameMap.h"

#include "platform/contacts/Collider.h"
#include "platform/graphics/CulledBehind.h"
#include "run/avatar/BaseBall.h"
#include "run/controller/BaseGameController.h"
#include "run/elements/Finish.h"
#include "run/elements/Jump.h"
#include "run/elements/Partner.h"
#include "run/elements/Portal.h"
#include "run/level/Elements.h"
#include "run/level/MapData.h"

namespace qv {
namespace {

// Elements move while they are within these distances of the cat.
constexpr float kUpdateAhead = 50;
constexpr float kUpdateBehind = 10;
constexpr float kRecycleBehind = 50;
constexpr float kDrawnBehind = 30;
constexpr float kThemeBehind = 20;
constexpr float kStraightAfterRevive = 20;
constexpr float kClearBeforeFinish = 20;
constexpr float kWholeTrackWidth = 10;
constexpr int kLastPass = 2;

float FirstDepth(const BaseElement* element) { return element->initPosition.z; }

void SortByDepth(GameMap::ElementList& list) { std::ranges::stable_sort(list, {}, FirstDepth); }

// A hold or a portal stands where it begins, and reaches as far as the last pad in it.
float LongestOf(const GameMap::ElementList& elements) {
    float longest = 0;
    for (const BaseElement* element : elements) {
        for (const BaseElement* part : element->node().GetAllInTree<BaseElement>()) {
            longest = std::max(longest, part->Depth() - element->Depth());
        }
    }
    return longest;
}

bool IsAnyOf(CubeType type, std::initializer_list<CubeType> types) { return std::ranges::count(types, type) > 0; }

}  // namespace

void GameMap::PreInitialize(const MapData& data) {
    forwardSpeed = data.forwardSpeed;
    forwardSpeedTwo = data.forwardSpeedTwo;
    delayTime = data.delayTime;
    for (const ElementData& entry : data.elements) {
        auto& element = Instantiate<BaseElement>(Elements::Instance->GetTemplateObject(entry.id), &node());
        // Later steps go by this name: Group looks for names that start with "Start" or "JumpMax",
        // and Initialize looks up "Finish".
        element.node().name = entry.name;
        element.node().SetPosition(entry.pos);
        element.PreInitialize(entry);
        bases.push_back(element);
    }
}

void GameMap::Initialize() {
    for (BaseElement* element : node().GetAllInTree<BaseElement>()) {
        element->Initialize();
        all.push_back(element);
    }
    SortByDepth(all);
    // Must come before Group, which appends in this order and so leaves its lists sorted as well.
    SortByDepth(bases);
    for (BaseElement* element : bases) Group(*element);
    // Group adds a hold's end straight after the hold, though other elements may lie between the
    // two, so this list needs a sort of its own.
    SortByDepth(allAuto);
    goFlowerFinish = node().Find("Finish");
    MaxLength = GetFlowerFinishVec().z;
    // Counted from an element's own depth, so the longest one adds its length: with a last pad 12
    // further on, the distance becomes 30 + 12 = 42.
    node().Add<CulledBehind>(kDrawnBehind + LongestOf(bases));
    UpdateMap(0);
    SetPortal();
}

void GameMap::Group(BaseElement& element) {
    using enum CubeType;
    const CubeType type = element.cubeType;
    Node& object = element.node();
    const bool isStart = object.name.starts_with("Start");

    if (isStart) startElement = object.Get<qv::Jump>();
    if (type == Finish) goFinish = object.Get<qv::Finish>();
    if (type == Partner) allPartner.push_back(object.Get<qv::Partner>());
    if (type == Portal && element.CameraType == kView2D) all3DPortal.push_back(object.Get<qv::Portal>());

    if (element.updateType != ElementUpdateType::None) needUpdate.push_back(element);
    if (element.updateType == ElementUpdateType::MoveForwardWithBall)
        longestCarry_ = std::max(longestCarry_, element.mfendPos);
    if (IsAnyOf(type, {Jump, JumpAccent, Pickable, PickableContinuous, Hold, Finish, Follow, FollowMid, FollowEnd}))
        allBaseElement.push_back(element);
    if (object.name.starts_with("JumpMax") || IsAnyOf(type, {Pickable, Portal, Floor})) allPortal.push_back(element);
    if (IsAnyOf(type, {Follow, FollowMid, FollowEnd})) allFollows.push_back(element);
    if (!IsAnyOf(type, {None, Portal})) {
        if (element.CameraType == kView3D) allBaseElement3D.push_back(element);
        if (element.CameraType == kView2D) allBaseElement2D.push_back(element);
    }

    if (isStart || !IsAnyOf(type, {None, FollowEnd})) allAuto.push_back(element);
    if (type == Hold) allAuto.push_back(object.Get<Tile>()->holdEndJump);
}

void GameMap::SetPortal() {
    // Runs from the second entry to the last but one, so that both neighbours exist. Adding to i,
    // rather than subtracting from the size, keeps an empty list from wrapping round to a huge
    // count.
    for (std::size_t i = 1; i + 1 < allPortal.size(); ++i) {
        auto* portal = allPortal[i]->node().Get<Portal>();
        if (!portal) continue;
        BaseElement& last = *allPortal[i - 1];
        last.portal = portal;
        if (last.cubeType == CubeType::Pickable) {
            auto& box = *last.node().Get<BoxCollider>();
            box.SetSize({kWholeTrackWidth, box.Size().y, box.Size().z});
        }
        portal->last = last;
        portal->next = allPortal[i + 1];
        portal->Init();
    }
}

float GameMap::GetDistence() const { return MaxLength - BaseGameController::theCtrl->UserDelayLength; }

float GameMap::PassLength() const { return GetDistence() + Finish::kGap; }

Vec3 GameMap::GetFlowerFinishVec() const { return goFlowerFinish->Position(); }

void GameMap::ForEachBetween(const ElementList& list, float from, float to,
                             const std::function<void(BaseElement&)>& visit) const {
    // The elements that have been moved on are one pass further than the others.
    for (int pass = ifiniteCount; pass <= ifiniteCount + (ResetIndex > 0 ? 1 : 0); ++pass) {
        // Turns the depths back into those of the first laying. With a pass length of 200, a
        // search from 180 to 240 looks at 180 to 240 for pass 0 and at -20 to 40 for pass 1.
        const float origin = PassLength() * pass;
        const auto last = std::ranges::upper_bound(list, to - origin, {}, FirstDepth);
        for (auto it = std::ranges::lower_bound(list, from - origin, {}, FirstDepth); it < last; ++it) {
            // The depths alone would also find elements that are now laid in the other pass.
            if ((*it)->endlessModeNumber == pass) visit(**it);
        }
    }
}

BaseElement* GameMap::FollowAfter(const BaseElement& element) const {
    const auto after = std::ranges::upper_bound(allFollows, FirstDepth(&element), {}, FirstDepth);
    return after == allFollows.end() ? nullptr : after->Pointer();
}

void GameMap::UpdateMap(float ball) {
    // The search goes by first depths and allows for the longest carry; the test inside then uses
    // the present position and the element's own carry. With a longest carry of 20 and an own one
    // of 15, the search starts 30 behind the cat, but the updates stop at 25.
    ForEachBetween(needUpdate, ball - kUpdateBehind - longestCarry_, ball + kUpdateAhead, [ball](BaseElement& element) {
        const bool isCarried = element.updateType == ElementUpdateType::MoveForwardWithBall;
        const float dis = element.Position().z - ball;
        if (dis > -kUpdateBehind - (isCarried ? element.mfendPos : 0) && dis < kUpdateAhead) element.UpdateElement(dis);
    });
    // Passes 1 and 2 are laid while ifiniteCount is 0 and 1; at 2 the track stays as it is.
    if (ifiniteMode && ifiniteCount < kLastPass) Recycle(ball);
}

// One element a frame, so that no frame pays for many.
void GameMap::Recycle(float ball) {
    // The bases are in depth order, so this is the hindmost one not yet moved on, and while it has
    // to wait, so do the rest.
    BaseElement& element = *bases[ResetIndex];
    // However far the cat has come without landing, a revive needs the place where it last did.
    const Tile* revivePlace = BaseBall::theBall ? BaseBall::theBall->LastTile.Pointer() : nullptr;
    if (element.Depth() > ball - kRecycleBehind || (revivePlace && revivePlace->node().IsWithin(element.node())))
        return;

    const Vec3 position = element.Position();
    element.ResetElement();
    element.node().SetPosition(position + Vec3(0, 0, PassLength()));
    element.endlessModeNumber = ifiniteCount + 1;
    element.ResetAfter();

    // Once the last one is moved, the count goes up as the index returns to zero, so that together
    // they still describe the track as it is laid.
    if (++ResetIndex < bases.size()) return;
    ResetIndex = 0;
    ++ifiniteCount;
    BaseGameController::theCtrl->RefreshUserDelayLength();
}

void GameMap::ResetIfiniteMode(bool ifinite) {
    // Elements already moved on keep their places and pass numbers, whichever way this is
    // switched.
    ifiniteMode = ifinite;
    goFinish->IfiniteMode(ifinite);
}

void GameMap::OnRevive(const BaseElement& baseElement) {
    for (BaseElement* element : needUpdate) element->OnRevive();
    const float depth = baseElement.Depth();
    for (BaseElement* element : allBaseElement3D) {
        // The far end is left out: reviving at 100 straightens what lies from 100 up to, but not
        // at, 120.
        if (element->Depth() < depth || element->Depth() >= depth + kStraightAfterRevive) continue;
        element->DisableUpdate();
        element->SetX(0);
    }
    for (BaseElement* element : allPortal) {
        if (auto* portal = element->node().Get<Portal>(); portal && portal->Depth() > depth) portal->Rearm();
    }
}

void GameMap::ThemeChange(float railwayZ, bool isInit) {
    for (BaseElement* element : allBaseElement) {
        if (!isInit && element->Depth() < railwayZ - kThemeBehind) continue;
        if (isInit || element->GetCollider()) {
            element->SetThemeChange(false);
            if (element->cubeType == CubeType::Hold) element->node().Get<Tile>()->HoldPointThemeChange();
        } else if (IsAnyOf(element->cubeType, {CubeType::Jump, CubeType::JumpAccent})) {
            element->SetThemeChange(true);
            element->SetAimator();
        }
    }
}

void GameMap::GameFinish() {
    for (BaseElement* element : allBaseElement) {
        // Takes in whatever lies beyond the finish as well; the finish itself is spared below.
        const bool isNear = element->Depth() >= goFinish->Depth() - kClearBeforeFinish;
        if (isNear && element->cubeType != CubeType::Finish) element->node().SetActive(false);
    }
}

void GameMap::SetAllAllPartner(const Template& go) {
    for (Partner* partner : allPartner) partner->Init(go);
}

}  // namespace qv
