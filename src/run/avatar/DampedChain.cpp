/*
 * Trails a row of nodes behind this one. Links are worked from front to back, so a link follows
 * the place its leader was given in the same frame. What it lags from is its own world position,
 * kept in trail_ since the last frame.
 */
#include "run/avatar/DampedChain.h"

#include "platform/core/Time.h"

namespace qv {
namespace {

// The share of a lag that is left after this step.
float Remainder(float damping) { return std::pow(Clamp01(damping), Time::Delta() * 60); }

}  // namespace

void DampedChain::OnLateFrame() {
    for (std::size_t i = trail_.size(); i < allDampeds.size(); ++i) {
        trail_.push_back({allDampeds[i].node->LocalPosition(), allDampeds[i].node->Position()});
    }

    const Vec3 head = node().Position();
    Trailing leader{Vec3(0), head};
    for (std::size_t i = 0; i < allDampeds.size(); ++i) {
        const Link& link = allDampeds[i];
        Trailing& trailing = trail_[i];
        const Vec3 wanted = leader.position + trailing.rest - leader.rest;
        // With a damping of 0.5, a frame at 30 a second leaves 0.5 * 0.5 = 0.25 of the lag.
        trailing.position = {Lerp(Vec2(wanted), Vec2(trailing.position), Remainder(link.dampPosition)), wanted.z};
        link.node->SetLocalPosition(Lerp(trailing.rest, trailing.position - head, link.weight));

        const Vec3 toLeader = leader.position - trailing.position;
        // With the leader level or behind, the last heading stays, which also keeps a zero vector
        // out of normalize.
        if (toLeader.z > 0)
            trailing.heading = Lerp(glm::normalize(toLeader), trailing.heading, Remainder(link.dampRotation));
        link.node->SetLocalRotation(LookRotation(Lerp(Vec3(0, 0, 1), trailing.heading, link.weight)));
        leader = trailing;
    }
}

}  // namespace qv
