#pragma once

#include <limits>
#include <vector>

#include "platform/core/Callback.h"
#include "platform/scene/Node.h"

namespace qv {

class ToggleGroup;
class XUIToggle;

// `Multiterm` is a choice of several, between a least and a most.
enum class ToggleType { CheckBox, Radio, Multiterm };

// Runs the XUIToggles below it as check boxes, tabs or a multiple choice, and reports the selected index.
class UIToggleRoot : public Component {
public:
    ToggleType toggleType = ToggleType::Radio;
    // Collects the toggles again whenever it is enabled.
    bool enableRefresh = true;
    int minSelect = 0;
    int maxSelect = std::numeric_limits<int>::max();
    Callback<int> onToggleSelect;

    std::vector<Ref<XUIToggle>> m_Toggles;
    int lastSelectIndex = -1;

    void Init();
    void InitToggleGroup();
    void SetToggleSelect(Callback<int> onSelect) { onToggleSelect = std::move(onSelect); }
    void AddToggleItem(XUIToggle& toggle);

    // The highest index that is on, or 0.
    int GetSelectIndex() const;
    std::vector<int> GetSelectIndexs() const;
    int GetSelectCount() const;
    // The highest index that is interactable, or -1.
    int GetFreeToggleIndex() const;

    void SelectToggle(int index);
    void SelectToggles(const std::vector<int>& indexs);
    // Shows a selection without reporting it.
    void SetToggleIndex(int index);

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

private:
    bool HasToggle(int index) const;
    void JoinGroup();
    void ListenTo(XUIToggle& toggle);
    void OnToggleClickEvent(XUIToggle& toggle);

    Ref<ToggleGroup> group;
};

}  // namespace qv
