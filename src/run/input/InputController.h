#pragma once

#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace qv {

// Measures the pointer three ways: as a steering value, as a free drag offset and as one drag gesture. It does nothing
// by itself; its user calls the updates every frame. Positions are in pixels from the bottom left of the game's view.
class InputController : public Component {
public:
    enum class DragState { None, DragDown, DragUp };

    // The last few values of something, for smoothing.
    class FloatBuffer {
    public:
        explicit FloatBuffer(int num);

        bool IsEmpty = true;

        void Reset(float f);
        void Add(float f);
        void Clear();
        float Average() const;
        float Value() const { return bufferList[index]; }

    private:
        std::vector<float> bufferList;
        std::size_t index;
    };

    static inline Ref<InputController> instance;

    // The steering value, from -1.25 to 1.25.
    static inline float InputPercent = 0;
    static inline float InputDeltaMovement = 0;
    static inline Vec2 FreeOffset{0};
    static inline bool IfInputEnable = true;
    static inline bool IfInputPause = false;

    // The movement that counts as moving, and the offset that counts as none.
    static inline float InputMargin = 0.001f;
    static inline float OffsetMargin = 1;
    // How fast the centre drifts from the press to the screen's middle, in tenths of the width a second.
    static inline float NormalizeSpeed = 2;
    static inline float Sensitivity = 1.2f;

    float inputScale = 0.6f;
    float MoveRangeX = 0.005f, MoveRangeY = 0.005f;
    float MoveLimitX = 0.5f, MoveLimitY = 0.5f;

    Vec2 InputPosition() const;
    bool ifPosValid(Vec2 pos) const;

    void InputUpdate();
    void HorizonInputUpdate();
    void FreeInputUpdate();

    void Reset();
    static void ResetInputParam(float normSpeed, float sens);
    void ResetInputPrivateParam();
    void EnableInput(bool ifEnable);
    void PauseInput(bool ifPause);
    static bool IfEnableInput() { return IfInputEnable; }
    static bool IfPauseInput() { return IfInputPause; }

    void BeginCheckDrag() { TrackDrag(true); }
    void EndCheckDrag() { TrackDrag(false); }
    void ResetEasyDrag();
    void UpdateEasyDrag();
    void ResetEasyDragPerframe();
    // Gives the displacement, finished or not.
    bool IfEasyDragFinished(Vec2& data) const;

    void OnCreate() override { instance = this; }
    void OnStart() override;

private:
    static constexpr int kBufferSize = 3;

    void Steer(float x);
    void Recentre();
    void TrackDrag(bool track);

    float screenWidth = 0, screenHeight = 0;
    float inputOffset = 0;
    FloatBuffer lastPosition{kBufferSize}, freeLastPosX{kBufferSize}, freeLastPosY{kBufferSize};

    bool ifUpdateDrag = false;
    DragState dragState = DragState::None;
    Vec2 beginDragPos{0}, endDragPos{0};
};

}  // namespace qv
