/*
 * Plays a level by moving a simulated finger, and reports the track and the run. Steer goes frame
 * by frame: it looks up the next landing place, pushes a pointer event, then lets the host run the
 * frame that consumes it. The current controller is fetched anew each time, since a frame may end
 * the run. DescribeRun is shared with the command that reports the general state.
 */
#include <algorithm>

#include "hosts/headless/commands/Commands.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Input.h"
#include "platform/core/Screen.h"
#include "run/avatar/Ball.h"
#include "run/controller/GameControllerForRuntime.h"
#include "run/elements/Tile.h"
#include "run/level/TrackMetrics.h"
#include "run/map/GameMap.h"
#include "run/rig/Railway.h"
#include "shell/tables/bd_const.h"

namespace qv {
namespace {

constexpr float kLookAhead = 100;
// Clear of every control of the heads-up display.
constexpr float kFingerHeight = -500;

bool IsPlaying() {
    const auto* controller = GameControllerForRuntime::Current();
    return controller && controller->Playing;
}

// The x of the next thing to land on or collect. A hold keeps the cat until its end pad has launched it.
std::optional<float> NextLandingX(const GameMap& map, const Ball& ball) {
    const Tile* underfoot = ball.CurrentTile;
    // While the cat rides a hold, the target is the middle of that tile and not whatever comes
    // after it.
    if (underfoot && underfoot->cubeType == CubeType::Hold && !ball.IfJumping()) return underfoot->TileCenter().x;

    std::optional<Vec3> next;
    const float depth = ball.node().Position().z;
    map.ForEachBetween(map.bases, depth - kLookAhead, depth + kLookAhead, [&](BaseElement& element) {
        // The tile last landed on is passed over, or it could be chosen again while its centre
        // still lies ahead. Portals and elements without a collider are no landing places.
        if (element.cubeType == CubeType::Portal || !element.GetCollider() || &element == ball.LastTile) return;
        const Vec3 position = element.Position();
        // The nearest element ahead wins. Of two at the same depth, the first one visited is kept.
        if (position.z > depth && (!next || position.z < next->z)) next = position;
    });
    return next ? std::optional(next->x) : std::nullopt;
}

void MoveFinger(const GameControllerForRuntime& controller, float beside) {
    const Ball& ball = *controller.mainBall->node().Get<Ball>();
    // Turns a distance in the ball's x into canvas units: a finger crossing the whole canvas width
    // stands for SlideSpeed units of x.
    const float unitsPerX = Screen::kCanvasWidth / bd_const::SlideSpeed;
    // The first frame only puts the finger down, level with the ball. Steering starts on the next
    // one, because moves are relative to a held pointer.
    if (!Input::PointerHeld()) return Input::PushPointerDown({ball.node().Position().x * unitsPerX, kFingerHeight});

    const auto landing = NextLandingX(*controller.map, ball);
    if (!landing) return;
    // The offset may ask for a place beside the landing point, but never beyond the limits of the
    // track.
    const float aim = std::clamp(*landing + beside, -TrackMetrics::kMaxX, TrackMetrics::kMaxX);
    // Measured from where the ball is already heading, not from where it is, so that a move under
    // way is not ordered twice. With a destination of 1 and an aim of 1.5, the finger goes 0.5
    // times unitsPerX to the right.
    Input::PushPointerMove(Input::Pointer() + Vec2((aim - ball.Destination()) * unitsPerX, 0));
}

// The finger stays down while the run plays, so that many short calls steer as well as one long one.
void Steer(CommandCall& call) {
    const double seconds = call.arguments.Seconds();
    const auto beside = static_cast<float>(call.arguments.NumberOr(0));
    call.arguments.End();
    // Stops early when the run ends, and does nothing if none is playing.
    for (long frames = call.host.FramesIn(seconds); frames > 0 && IsPlaying(); --frames) {
        MoveFinger(*GameControllerForRuntime::Current(), beside);
        call.host.RunFrame();
        // Lifts the finger once the frame just run has ended the run, so that it does not stay
        // down over whatever follows.
        if (!IsPlaying()) Input::PushPointerUp();
    }
}

void Track(CommandCall& call) {
    call.arguments.End();
    const auto* controller = GameControllerForRuntime::Current();
    if (!controller || !controller->map) throw CommandError("no level is loaded");

    auto elements = controller->map->bases;
    // Sorts a copy, which leaves the map's own order alone. Elements at equal depth keep their
    // order from the map.
    std::ranges::stable_sort(elements, {}, &BaseElement::Depth);
    auto& list = call.reply["elements"] = nlohmann::ordered_json::array();
    for (const BaseElement* element : elements) {
        list.push_back({{"name", element->node().name},
                        {"cubeType", static_cast<int>(element->cubeType)},
                        {"view", element->CameraType},
                        {"x", element->node().Position().x},
                        {"z", element->Depth()},
                        {"musicTime", element->musicTime}});
    }
}

}  // namespace

void DescribeRun(nlohmann::ordered_json& reply) {
    const auto* controller = GameControllerForRuntime::Current();
    // Without a ball the reply is left as it was, so a missing "playing" field means that there is
    // no run to describe.
    if (!controller || !controller->mainBall) return;
    const Vec3 position = controller->mainBall->node().Position();
    const auto& run = controller->currentGameData;
    const AudioSource& song = *controller->maudioSource;
    reply.update({{"playing", controller->Playing},
                  {"running", controller->Running},
                  {"finish", controller->Finish},
                  {"x", position.x},
                  {"y", position.y},
                  {"z", position.z},
                  {"speed", controller->railway->SpeedForward},
                  {"view", controller->CameraType},
                  {"theme", controller->Theme},
                  {"hp", controller->hp},
                  {"combo", controller->doubleHitNumber},
                  {"score", run.Score},
                  {"coin", run.Coin},
                  {"progress", run.Progress},
                  {"pass", run.IfiniteCount},
                  {"songPlaying", song.IsPlaying()},
                  {"songTime", song.time()},
                  {"pitch", song.pitch()}});
}

void AddTrackCommands(CommandTable& table) {
    table["steer"] = Steer;
    table["track"] = Track;
}

}  // namespace qv
