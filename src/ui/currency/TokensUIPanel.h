#pragma once

#include "platform/core/Callback.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"
#include "ui/root/NumberCounter.h"

namespace qv {

class Button;
class Label;

// The currency bar: the player's gold, the way to free gold, and the flight of coins with which a grant arrives.
class TokensUIPanel : public Component {
public:
    Ref<Label> coinsText;
    Ref<Button> coinsButton;
    Ref<Node> goRad;  // The red point: there is free gold left today.
    Ref<Node> goldIcon;
    Ref<Node> tokenParent;  // Holds the flying coins; fills the canvas.
    Template goMoveGold;
    Ref<Node> goStar;  // The cat house's stars.
    Ref<Label> goStarText;
    int countVlaue = 10;  // Coins in a flight.
    Event<> onCoinArrived;

    void Init();
    void ShowHide(bool isShow);
    // The same, leaving the number as it stands.
    void NewShowHide(bool isShow);
    void RedPointShowHide(bool isShow);
    void ShowBuildStar();
    void HideBuildStar();

    // Shows the balance at once.
    void CurrencyData();
    // Counts to the balance, or to the number.
    void UpDateCurrencyData();
    void UpDateCurrencyData(int number);

    // Coins burst from a point of the canvas and fly to the bar; `action` runs when the last one launched lands. This
    // only shows a grant: `GrantGold` also makes it.
    void GoldAnimator(Vec3 startVec, Callback<> action = {});
    void SettlementGoldAnimator(Vec3 startVec, Callback<> action) { GoldAnimator(startVec, std::move(action)); }
    void ChallengeLevelGoldAnimator(Vec3 startVec, Callback<> action) { GoldAnimator(startVec, std::move(action)); }

    void OnStart() override;

private:
    void CoinsButtonClick();

    NumberCounter goldAnimator;
};

}  // namespace qv
