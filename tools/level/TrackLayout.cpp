/*
 * Lays out a level in one pass over the cues, adding elements in cue order at the depths that
 * Placement found. The state that links the cues is the current ride and its carrier, the element
 * it began on: what a carrier must do is known only when the next landing arrives, so Land first
 * completes the old carrier and then begins the new ride. Pick-ups, beads and hold marks leave the
 * ride as it is. MapData::Check has the last word, and its faults are traced back to score lines.
 */
#include "level/TrackLayout.h"

#include <fmt/core.h>

#include <cmath>

#include "level/Placement.h"
#include "run/level/Elements.h"
#include "run/level/TrackMetrics.h"

namespace qv {
namespace {

using enum CueKind;

// The longest step of the game's clock, with room for endless mode's fastest pass.
constexpr float kStepSeconds = 1.2f / 60;
// A portal stands half-way through this, which leaves the pop-in beyond it its half second.
constexpr float kPortalSeconds = 0.99f;
// Endless mode recycles what is this far behind the avatar.
constexpr float kLongestHold = 50;
constexpr float kSlideBegin = 20;
constexpr float kSlideEnd = 7;
constexpr float kSlideOffset = 3;

// Walks the cues once, knowing at each what carries the avatar.
class Layout {
public:
    explicit Layout(const Chart& chart) : chart_(chart), placement_(chart) {}

    MapData Run() {
        map_ = {placement_.song, chart_.speed, chart_.speedTwo, chart_.delay};
        // Element 0 is the first carrier: ride_ starts as Jump and carrier_ as 0, so the first
        // landing aims this pad's jump.
        map_.elements.push_back({.id = ElementId::Jump, .name = "Start", .cameraType = kView3D});
        map_.elements.back().musicTime = -chart_.delay;
        for (at_ = 0; at_ < chart_.cues.size(); ++at_) {
            Place();
            // Fills in just the entries for elements this cue added, be it none, one or two. The
            // start pad shares the first cue's line.
            lines_.resize(map_.elements.size(), cue().line);
        }
        try {
            map_.Check();
        } catch (const LevelError& fault) {
            // Points to the cue that placed the element at fault, where one did.
            if (!fault.element || *fault.element >= lines_.size()) {
                throw LevelError(fmt::format("{}: error: {}", chart_.source, fault.what()));
            }
            throw LevelError(fmt::format("{}:{}: error: {}", chart_.source, lines_[*fault.element], fault.what()));
        }
        // Empties map_, so a Layout can run once.
        return std::move(map_);
    }

private:
    enum class Ride { Jump, Hold, Floor, Raft, Follow, Flat };

    const Cue& cue() const { return chart_.cues[at_]; }
    float depth() const { return placement_.depths[at_]; }
    // How far the avatar gets in the longest step: at speed 10, 10 * 0.02 s = 0.2 units. The
    // checks on gaps allow for this much.
    float StepTravel() const { return chart_.speed * kStepSeconds; }
    void Require(bool holds, std::string_view fault) const { chart_.Require(holds, cue(), fault); }

    void Place() {
        switch (cue().kind) {
            case Pad: Land("Jump", CubeType::Jump); break;
            case Accent: Land("JumpAccent", CubeType::JumpAccent); break;
            case Theme: Land("JumpAccent", CubeType::JumpAccent).istheme = true; break;
            case Slide: SetSliding(Land("Jump", CubeType::Jump)); break;
            case Swing: SetSwinging(Land("Jump", CubeType::Jump)); break;
            case Hold: Land("Hold", CubeType::Hold, Ride::Hold); break;
            case HoldPoint: ExtendHold(); break;
            case Floor: Land("Floor", CubeType::Floor, Ride::Floor); break;
            // The same element as Floor. The ride alone differs, and makes the next landing set
            // the raft moving instead of checking for a gap.
            case Raft: Land("Floor", CubeType::Floor, Ride::Raft); break;
            case Follow: Land("Follow", CubeType::Follow, Ride::Follow); break;
            case Bead: AddBead(); break;
            case FollowEnd: EndFollow(); break;
            case Coin: AddPickUp("Pickable", CubeType::Pickable); break;
            case CoinLine: AddToCoinLine(); break;
            case Partner: AddPickUp("Partner", CubeType::Partner); break;
            case Enter2D: EnterFlat(); break;
            case Leave2D: LeaveFlat(); break;
            case Finish: Land("Finish", CubeType::Finish); break;
        }
    }

    // The reference lasts until the next Add, which may reallocate the elements.
    ElementData& Add(std::string name, CubeType role) {
        ElementData& element = map_.elements.emplace_back();
        element.id = Elements::Name2Idx(name);
        element.name = std::move(name);
        element.CubeType = role;
        element.pos = element.EditorInitPosition = {cue().x, 0, depth()};
        element.cameraType = ride_ == Ride::Flat ? kView2D : kView3D;
        element.musicTime = cue().time;
        return element;
    }

    // The order matters: the checks and the completion of the old carrier read ride_ and carrier_,
    // which BeginRide overwrites. A follow run may go straight into another, but needs EndFollow
    // before any other landing.
    ElementData& Land(std::string name, CubeType role, Ride next = Ride::Jump) {
        Require(ride_ != Ride::Flat, "there is nothing to land on in 2D");
        Require(ride_ != Ride::Follow || next == Ride::Follow, "a follow run must end with 'e'");
        if (ride_ == Ride::Jump || ride_ == Ride::Hold) AimJump();
        if (ride_ == Ride::Floor) CheckFloorGap();
        if (ride_ == Ride::Raft) SetRaftAfloat();
        return BeginRide(next, std::move(name), role);
    }

    ElementData& BeginRide(Ride ride, std::string name, CubeType role) {
        ride_ = ride;
        // Taken before Add, so it is the index of the element about to be added.
        carrier_ = map_.elements.size();
        return Add(std::move(name), role);
    }

    // Sends the last pad's jump here, and lifts the pick-ups on the way into its arc.
    void AimJump() {
        ElementData& pad = map_.elements[carrier_];
        Require(ride_ != Ride::Hold || pad.se.y < 0, "a hold needs a '-' after it");
        // ExtendHold keeps a bar's length as a negative se.y. A hold at 30 with se.y = -12 is left
        // at 42, so a landing at 50 makes the jump 8 long.
        const float takeOff = pad.pos.z - pad.se.y;
        pad.jumpDistance = depth() - takeOff;
        pad.jumpHeightMax = 2;
        Require(pad.jumpDistance > 2 * TrackMetrics::kPad.Reach() + StepTravel(),
                "the landing comes too soon for the song's speed");
        const float height = TrackMetrics::JumpHeight(pad.jumpDistance);
        // What was added since the carrier lies on a parabola that is 0 at both ends and `height`
        // half-way. With height 2, a pick-up a quarter of the way along rises to 4 * 2 * 0.25 *
        // 0.75 = 1.5.
        for (std::size_t i = carrier_ + 1; i < map_.elements.size(); ++i) {
            Vec3& position = map_.elements[i].pos;
            const float share = InverseLerp(takeOff, depth(), position.z);
            position.y = 4 * height * share * (1 - share);
        }
    }

    void CheckFloorGap() const {
        const float gap = depth() - map_.elements[carrier_].pos.z;
        Require(gap >= TrackMetrics::kFloor.size.z, "the floor tiles overlap");
        // A sphere that has only just dipped into a box meets its edge later than its full radius would.
        const float reach = TrackMetrics::kPad.size.z / 2 + TrackMetrics::kAvatarRadius / 2;
        Require(gap - reach + StepTravel() < TrackMetrics::kFloorCarry, "the floor has a gap");
    }

    // The raft stops just short of what comes next.
    void SetRaftAfloat() {
        ElementData& raft = map_.elements[carrier_];
        raft.updateType = ElementUpdateType::MoveForwardWithBall;
        // Measured from the raft's own position, less one tile length: with tiles 4 long, a raft
        // at 100 and a next cue at 130 give 26.
        raft.mfendPos = depth() - raft.pos.z - TrackMetrics::kFloor.size.z;
        Require(raft.mfendPos > 0, "the raft has no room to move");
    }

    static void SetSliding(ElementData& pad) {
        pad.updateType = ElementUpdateType::Move;
        pad.begin = kSlideBegin;
        pad.end = kSlideEnd;
        // The offset points away from the pad's own side: a pad at x = 2 gets -3, and one at x =
        // -2 or 0 gets 3.
        pad.mstartPos.x = pad.pos.x > 0 ? -kSlideOffset : kSlideOffset;
    }

    static void SetSwinging(ElementData& pad) {
        pad.updateType = ElementUpdateType::MoveCycle;
        pad.msLeft = pad.pos.x > 0;
    }

    // The last mark is the bar's end, and those before it become its points.
    void ExtendHold() {
        Require(ride_ == Ride::Hold, "a '-' has no hold before it");
        ElementData& hold = map_.elements[carrier_];
        // For a hold at 100 with marks at 110 and 125, the first mark sets se.y to -10. The second
        // stores 110 as a point, then sets se.y to -25.
        if (hold.se.y < 0) hold.holdPointList.push_back(hold.pos.z - hold.se.y);
        hold.se.y = hold.pos.z - depth();
        hold.holdMusicTime = cue().time;
        Require(-hold.se.y < kLongestHold, "the hold is too long");
    }

    void AddBead() {
        Require(ride_ == Ride::Follow, "a bead needs an 'f' before it");
        Add("FollowMid", CubeType::FollowMid);
    }

    void EndFollow() {
        Require(ride_ == Ride::Follow, "an 'e' needs an 'f' before it");
        // Calls BeginRide directly, because Land refuses to leave a follow run for a jump.
        BeginRide(Ride::Jump, "FollowEnd", CubeType::FollowEnd);
    }

    ElementData& AddPickUp(std::string name, CubeType role) {
        // The first cue in 2D must be a single coin, far enough from the entry to leave room for
        // the portal between them.
        if (at_ > 0 && chart_.cues[at_ - 1].kind == Enter2D) {
            Require(role == CubeType::Pickable, "a 2D stretch must begin with a 'c'");
            CheckPortalGap();
        }
        return Add(std::move(name), role);
    }

    // A line turns where its lanes do; the marks between lie straight.
    void AddToCoinLine() {
        // For the first cue, at_ - 1 wraps round to a huge index, which the size check turns away
        // before x can read it.
        const auto inLine = [&](std::size_t i) { return i < chart_.cues.size() && chart_.cues[i].kind == CoinLine; };
        const auto x = [&](std::size_t i) { return chart_.cues[i].x; };
        const bool straight =
            inLine(at_ - 1) && inLine(at_ + 1) && std::abs(x(at_ - 1) + x(at_ + 1) - 2 * x(at_)) < 0.02f;
        AddPickUp(straight ? "PickableContinuous" : "PickableContinuous_Break______________",
                  CubeType::PickableContinuous)
            .isBreak = !straight;
    }

    void EnterFlat() {
        Require(at_ + 1 < chart_.cues.size(), "the 2D stretch never ends");
        ElementData& pad = Land("JumpMax", CubeType::Jump);
        // This jump ends at the portal and not at a pad, so it is set here. It must precede
        // AddPortal, whose Add may invalidate `pad`.
        pad.jumpDistance = placement_.portals[portals_] - depth();
        AddPortal(kView2D, cue(), chart_.cues[at_ + 1]);
        // Comes after Land, which has just set the ride to Jump.
        ride_ = Ride::Flat;
    }

    void LeaveFlat() {
        // A flat ride means that an Enter2D came earlier, so at_ - 1 is a valid index here.
        Require(ride_ == Ride::Flat && chart_.cues[at_ - 1].kind == Coin, "a 2D stretch must end with a 'c'");
        CheckPortalGap();
        // The portal goes in before the pad. Behind it, AimJump would take the portal for a
        // pick-up and lift it into the arc.
        AddPortal(kView3D, chart_.cues[at_ - 1], cue());
        BeginRide(Ride::Jump, "JumpMax", CubeType::Jump);
    }

    void CheckPortalGap() const {
        Require(cue().time - chart_.cues[at_ - 1].time >= kPortalSeconds, "a portal needs a second with nothing else");
    }

    void AddPortal(int view, const Cue& before, const Cue& after) {
        ElementData& portal = Add("Portal", CubeType::Portal);
        // Replaces the cue's position that Add filled in. Each call uses up one portal depth, so
        // portals must be added in cue order.
        portal.pos = portal.EditorInitPosition = {0, 0, placement_.portals[portals_++]};
        portal.cameraType = view;
        portal.musicTime = (before.time + after.time) / 2;
    }

    // Held by reference, so the chart must outlive the layout.
    const Chart& chart_;
    const Placement placement_;
    MapData map_;
    std::size_t at_ = 0;
    std::size_t portals_ = 0;
    Ride ride_ = Ride::Jump;
    std::size_t carrier_ = 0;  // The element that the ride began on.
    std::vector<int> lines_;   // Of the score, for each element.
};

}  // namespace

MapData LayOutTrack(const Chart& chart) { return Layout(chart).Run(); }

}  // namespace qv
