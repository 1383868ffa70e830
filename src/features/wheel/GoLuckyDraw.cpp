#include "features/wheel/GoLuckyDraw.h"

#include "ui/popups/AutoUIPanelController.h"

namespace qv {

void GoLuckyDraw::Show(bool isAuto, bool /*isClick*/) {
    if (isAuto) AutoUIPanelController::Instance.NextAutoUIPanel();
}

void GoLuckyDraw::ResetDataTime() {}

void GoLuckyDraw::LuckySpin_Quit(const std::string&) {}

}  // namespace qv
