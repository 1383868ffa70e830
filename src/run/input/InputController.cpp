/*
 * Turns the pointer's position into values that are read from static members. Each frame
 * InputUpdate runs the steering and then the free offset, and both handle press, held and release
 * in that order: a press fills a short buffer with the position, a held pointer is compared with
 * the buffer's average before its position is added, and a release clears the buffer. The drag
 * gesture is a separate state machine with its own calls, and advances only between BeginCheckDrag
 * and EndCheckDrag.
 */
#include "run/input/InputController.h"

#include <numeric>

#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"

namespace qv {
namespace {

constexpr float kMostPercent = 1.25f;

}  // namespace

// The index starts on the last slot so that the first Add wraps to slot 0. It is computed from
// bufferList, which must stay declared before it.
InputController::FloatBuffer::FloatBuffer(int num) : bufferList(std::max(num, 1)), index(bufferList.size() - 1) {
    if (num <= 0) Log::Error("num should bigger than 0!");
}

void InputController::FloatBuffer::Reset(float f) {
    std::ranges::fill(bufferList, f);
    index = bufferList.size() - 1;
    IsEmpty = false;
}

void InputController::FloatBuffer::Add(float f) {
    index = (index + 1) % bufferList.size();
    bufferList[index] = f;
    IsEmpty = false;
}

void InputController::FloatBuffer::Clear() {
    Reset(0);
    IsEmpty = true;
}

float InputController::FloatBuffer::Average() const {
    return std::accumulate(bufferList.begin(), bufferList.end(), 0.f) / bufferList.size();
}

void InputController::OnStart() {
    screenWidth = Screen::GameView().width;
    screenHeight = Screen::GameView().height;
}

Vec2 InputController::InputPosition() const {
    const Vec2 position = (Input::Pointer() / Screen::CanvasSize() + 0.5f) * Vec2(screenWidth, screenHeight);
    return ifPosValid(position) ? position : Vec2(0);
}

bool InputController::ifPosValid(Vec2 pos) const {
    return std::abs(pos.x) <= 2 * screenWidth && std::abs(pos.y) <= 2 * screenHeight;
}

void InputController::InputUpdate() {
    HorizonInputUpdate();
    FreeInputUpdate();
}

void InputController::HorizonInputUpdate() {
    const float x = InputPosition().x;
    if (Input::PointerWentDown()) {
        // A fresh press becomes the centre: at x = 700 of 1000 the offset is 200, and x less the
        // offset is 500, the middle. A press with no release before it adds the jump to the offset
        // instead, so the steering value carries on unbroken.
        inputOffset = lastPosition.IsEmpty ? x - screenWidth / 2 : x - lastPosition.Value() + inputOffset;
        lastPosition.Reset(x);
    }
    if (Input::PointerHeld()) Steer(x);
    if (Input::PointerWentUp()) {
        lastPosition.Clear();
        InputDeltaMovement = 0;
    }
}

void InputController::Steer(float x) {
    InputDeltaMovement = std::abs(x - lastPosition.Average());
    if (InputDeltaMovement >= InputMargin) {
        const float offsetNormalize = NormalizeSpeed * screenWidth / 10;
        const float step = offsetNormalize * Time::Delta();
        // Takes off at most one step and never crosses zero. At speed 2 and a width of 1000 that
        // is 200 pixels a second, while the pointer moves. The clamp needs a step that is not
        // negative.
        inputOffset -= std::abs(inputOffset) <= OffsetMargin ? inputOffset : std::clamp(inputOffset, -step, step);
    }
    lastPosition.Add(x);

    const float fromCentre = 2 * (x - inputOffset) / screenWidth - 1;
    // This comes to fromCentre * (Sensitivity + 1) * 0.75 / inputScale. With the defaults that is
    // 2.75 * fromCentre, so the limit of 1.25 is reached about 45% of the way from the middle to
    // the edge.
    const float percent = ((fromCentre * (Sensitivity + 1) + 1) * 0.5f * 1.5f - 0.75f) / inputScale;
    InputPercent = std::clamp(percent, -kMostPercent, kMostPercent);
}

void InputController::FreeInputUpdate() {
    const Vec2 freeCurPos = InputPosition();
    if (Input::PointerWentDown()) {
        freeLastPosX.Reset(freeCurPos.x);
        freeLastPosY.Reset(freeCurPos.y);
    }
    if (Input::PointerHeld()) {
        FreeOffset = freeCurPos - Vec2(freeLastPosX.Average(), freeLastPosY.Average());
        freeLastPosX.Add(freeCurPos.x);
        freeLastPosY.Add(freeCurPos.y);
    }
    if (Input::PointerWentUp()) {
        freeLastPosX.Clear();
        freeLastPosY.Clear();
        FreeOffset = Vec2(0);
    }
    const Vec2 limit(MoveLimitX, MoveLimitY);
    FreeOffset = glm::clamp(FreeOffset * Vec2(MoveRangeX, MoveRangeY), -limit, limit);
}

void InputController::Reset() {
    Recentre();
    FreeOffset = Vec2(0);
    ResetInputParam(2, 1.2f);
    IfInputEnable = true;
    IfInputPause = false;
}

void InputController::ResetInputParam(float normSpeed, float sens) {
    NormalizeSpeed = normSpeed;
    Sensitivity = sens;
}

void InputController::ResetInputPrivateParam() {
    inputOffset = 0;
    for (FloatBuffer* buffer : {&lastPosition, &freeLastPosX, &freeLastPosY}) buffer->Clear();
}

void InputController::Recentre() {
    InputPercent = 0;
    ResetInputPrivateParam();
}

void InputController::EnableInput(bool ifEnable) {
    // Enabling forgets the offset and positions from before. The updates do not read this flag or
    // the pause flag; callers ask for them.
    if (ifEnable) Recentre();
    IfInputEnable = ifEnable;
}

void InputController::PauseInput(bool ifPause) {
    if (!ifPause) Recentre();
    IfInputPause = ifPause;
}

void InputController::TrackDrag(bool track) {
    ResetEasyDrag();
    ifUpdateDrag = track;
}

void InputController::ResetEasyDrag() {
    dragState = DragState::None;
    beginDragPos = endDragPos = Vec2(0);
}

void InputController::UpdateEasyDrag() {
    if (!ifUpdateDrag) return;
    if (dragState == DragState::None && Input::PointerWentDown()) {
        beginDragPos = InputPosition();
        dragState = DragState::DragDown;
    } else if (dragState == DragState::DragDown && Input::PointerWentUp()) {
        endDragPos = InputPosition();
        dragState = DragState::DragUp;
    }
}

void InputController::ResetEasyDragPerframe() {
    // Call this after the result has been read: it erases a finished drag, which otherwise blocks
    // the next one, and leaves a drag in progress alone.
    if (dragState == DragState::DragUp) ResetEasyDrag();
}

bool InputController::IfEasyDragFinished(Vec2& data) const {
    // Until the release the end is still zero, so the difference is a displacement only when this
    // returns true.
    data = endDragPos - beginDragPos;
    return dragState == DragState::DragUp;
}

}  // namespace qv
