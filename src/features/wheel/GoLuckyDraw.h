#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace qv {

// The lucky wheel.
class GoLuckyDraw : public Component {
public:
    void Show(bool isAuto, bool isClick);
    void ResetDataTime();
    void LuckySpin_Quit(const std::string&);
};

}  // namespace qv
