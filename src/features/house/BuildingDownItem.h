#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace qv {

class Button;
class CatHouseBuildingUIPanel;
class Image;
class Label;

// One option on the furniture sheet: free, or had for gold or videos, and from then on there to be chosen.
class BuildingDownItem : public Component {
public:
    int numberId = 0;  // From 1.
    Ref<Image> head;
    Ref<Button> headButton, freeButton, goldButton, adButton;
    Ref<Label> goldButtonText, adButtonText;
    Ref<Node> goLock, goSelect, goRed, goGuide;
    Ref<Node> goGoldTips, goAdTips;

    // `ID` is the option that the slot holds now.
    void Init(int goldNumber, const std::string& icon, const std::string& type, int floor, int ID,
              CatHouseBuildingUIPanel& catHouseBuildingUIPanel);
    // Takes the mark of the chosen option off this one.
    void UpdateData();

    void OnStart() override;

private:
    // As stored.
    enum class State { Unseen, Seen, Unlocked };

    void ShowPrice();
    void Store(State state);
    void MarkSeen();
    void Select();
    void FurnitureTypeUnLock();
    int VideosWatched() const;

    void HeadButtonClick();
    void GoldButtonClcik();
    void AdButtonClick();
    void PlayVideoRewards();
    void FilailAdTap();

    State Unlock = State::Unseen;
    int floor = 0;
    std::string type;
    int goldNumber = 0;  // The price, as in the table.
    Ref<CatHouseBuildingUIPanel> catHouseBuildingUIPanel;
};

}  // namespace qv
