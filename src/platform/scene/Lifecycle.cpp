/*
 * Moves components through creation, enabling, starting, repeated callbacks and destruction, with
 * one shared set of lists behind it. Refresh decides whether a component is live and queues new
 * ones for StartNewComponents; Enlist then puts started ones on the phase lists that Run walks.
 * Destruction is queued as well, and DestroyDoomed carries it out.
 */
#include "platform/scene/Lifecycle.h"

#include <array>
#include <utility>
#include <vector>

#include "platform/core/Immortal.h"
#include "platform/scene/Node.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Scenes.h"

namespace qv {
namespace {

constexpr Phase kPhases[] = {Phase::FixedStep, Phase::Frame, Phase::LateFrame};
constexpr void (Component::*kPhaseCallbacks[])() = {&Component::OnFixedStep, &Component::OnFrame,
                                                    &Component::OnLateFrame};

struct Lists {
    int buildDepth = 0;
    std::vector<Component*> uncreated;
    std::vector<Ref<Component>> unstarted;
    std::array<std::vector<Ref<Component>>, std::size(kPhases)> running;
    std::vector<Ref<Node>> doomed;
};

Lists& lists() { return Immortal<Lists>(); }

}  // namespace

void Lifecycle::Build(const std::function<void()>& build) {
    ++lists().buildDepth;
    build();
    if (--lists().buildDepth > 0) return;

    // The list is emptied first, so a component added inside OnCreate gets a build of its own and
    // leaves this loop undisturbed.
    const auto made = std::exchange(lists().uncreated, {});
    for (Component* component : made) {
        component->OnCreate();
        component->created_ = true;
    }
    for (Component* component : made) Refresh(*component);
}

void Lifecycle::Create(Component& component) {
    Build([&] { lists().uncreated.push_back(&component); });
}

void Lifecycle::Refresh(Component& component) {
    const bool live = component.created_ && component.enabled_ && component.node().IsActiveInHierarchy();
    // live_ changes before the callback, so a Refresh from inside OnEnable or OnDisable sees the
    // new state and does not repeat it.
    if (std::exchange(component.live_, live) == live) return;
    if (!live) {
        component.OnDisable();
        return;
    }
    if (!component.started_) lists().unstarted.push_back(component);
    for (Phase phase : kPhases) Enlist(component, phase);
    component.OnEnable();
}

void Lifecycle::Enlist(Component& component, Phase phase) {
    const auto bit = Component::Bit(phase);
    // The bit in listed_ prevents duplicates: Frame is 2, so once listed it is refused, while
    // LateFrame, 4, can still be added.
    if (!component.live_ || !component.started_ || ((component.listed_ | component.sleeping_) & bit)) return;
    component.listed_ |= bit;
    lists().running[static_cast<int>(phase)].push_back(component);
}

void Lifecycle::StartNewComponents() {
    while (!lists().unstarted.empty()) {
        for (Component* component : std::exchange(lists().unstarted, {})) {
            // A component switched off and on before its start is queued twice but starts once.
            // One that is not live is dropped, and Refresh queues it again later.
            if (!component || !component->live_ || std::exchange(component->started_, true)) continue;
            component->OnStart();
            for (Phase phase : kPhases) Enlist(*component, phase);
        }
    }
}

void Lifecycle::Run(Phase phase) {
    StartNewComponents();
    const auto bit = Component::Bit(phase);
    const auto isDue = [bit](Component* component) {
        return component && component->live_ && !(component->sleeping_ & bit);
    };
    auto& running = lists().running[static_cast<int>(phase)];
    // By index, because callbacks add to the list; what they add waits for the next time.
    for (std::size_t i = 0, count = running.size(); i < count; ++i) {
        Component* component = running[i];
        if (isDue(component)) (component->*kPhaseCallbacks[static_cast<int>(phase)])();
    }
    // Clearing the bit lets Enlist add the component again. One that slept and woke within this
    // run keeps its place.
    std::erase_if(running, [&](Component* component) {
        if (isDue(component)) return false;
        if (component) component->listed_ &= ~bit;
        return true;
    });
}

void Lifecycle::Broadcast(const std::function<void(Component&)>& tell) {
    for (Component* component : Scenes::World().ComponentsInTree(false)) {
        if (component->live_) tell(*component);
    }
}

void Lifecycle::DestroyLater(Node& node) { lists().doomed.push_back(node); }

void Lifecycle::DestroyDoomed() {
    while (!lists().doomed.empty()) {
        for (Node* node : std::exchange(lists().doomed, {})) {
            // Empty if an earlier entry's tree held this node, so parent and child can both be
            // queued.
            if (node) Dismantle(*node);
        }
    }
}

// Everything is told while everything still exists; then all references go empty at once, before any memory is freed.
void Lifecycle::Dismantle(Node& node) {
    const auto components = node.ComponentsInTree(true);
    node.SetActive(false);
    for (Component* component : components) component->OnDestroy();
    // Deactivation has ended the tree's routines. Dropping them here runs their locals'
    // destructors while the nodes still exist.
    Routines::DropEnded();
    node.ExpireTree();
    node.Detach();
    delete &node;
}

}  // namespace qv
