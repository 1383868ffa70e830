#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace qv {

class Button;
class Label;
struct RoleAssets;

// Lends the featured cat, once. The cat is put in use without being unlocked, and stays until the player picks another.
class NewRoleOnTrialUIPanel : public Component {
public:
    Ref<Button> closeButton;        // The only button: it accepts.
    Ref<Label> rolePercentText;     // The bonus's title,
    Ref<Label> rolePercentTextTwo;  // and its value.

    // `isAuto`: the pop-up queue opened it.
    void Show(bool isAuto);

    // The trial was taken, and this is the cat that it lends.
    static bool IsOnTrial(const std::string& roleName);
    // If so, a prize cat does not take its place: the player could not have it back.
    static bool IsTrialCatInUse();

    void OnCreate() override;

private:
    void Init();
    void CloseButtonClick();
    void UseRole();
    // The seconds that are left. Ends the trial when there are none.
    int UpdateTime();

    bool isAuto = false;
    const RoleAssets* roleAssets = nullptr;
};

}  // namespace qv
