/*
 * Gathers the toggles below its node and turns their clicks into a selected index for
 * onToggleSelect. Init collects them afresh, JoinGroup gives tabs their group and ListenTo
 * attaches the click handler; OnStart goes through all three. A click arrives at
 * OnToggleClickEvent, which works out the index from the toggles that are on, while SetToggleIndex
 * and SelectToggle choose one from code.
 */
#include "ui/widgets/toggles/UIToggleRoot.h"

#include "ui/widgets/toggles/XUIToggle.h"

namespace qv {

// A screen picks its first tab as soon as it is made, so the toggles are known and grouped before the start.
void UIToggleRoot::OnCreate() {
    Init();
    JoinGroup();
}

void UIToggleRoot::OnEnable() {
    if (enableRefresh) Init();
}

void UIToggleRoot::OnStart() {
    Init();
    InitToggleGroup();
}

void UIToggleRoot::Init() {
    const std::vector<XUIToggle*> toggles = node().GetAllInTree<XUIToggle>();
    m_Toggles.assign(toggles.begin(), toggles.end());
    // Matches no index, so the next click is reported whatever it selects.
    lastSelectIndex = -1;
}

void UIToggleRoot::JoinGroup() {
    group = node().Get<ToggleGroup>();
    if (toggleType != ToggleType::Radio) return;
    for (XUIToggle* toggle : m_Toggles) toggle->SetGroup(group);
}

void UIToggleRoot::InitToggleGroup() {
    JoinGroup();
    if (toggleType == ToggleType::Multiterm) {
        // Stops early when there are fewer toggles than minSelect.
        for (int i = 0; i < minSelect && HasToggle(i); ++i) m_Toggles[i]->SetOn(true);
    } else if (toggleType == ToggleType::Radio && HasToggle(0) && GetSelectCount() == 0) {
        m_Toggles.front()->SetOn(true);
    }
    for (XUIToggle* toggle : m_Toggles) ListenTo(*toggle);
}

void UIToggleRoot::ListenTo(XUIToggle& toggle) {
    toggle.SetClickEvent({this, [this](XUIToggle& clicked) { OnToggleClickEvent(clicked); }});
}

void UIToggleRoot::AddToggleItem(XUIToggle& toggle) {
    m_Toggles.emplace_back(toggle);
    toggle.SetGroup(group);
    toggle.node().SetParent(&node());
    toggle.node().SetLocalPosition(Vec3(0)).SetLocalScale(1);
    ListenTo(toggle);
    toggle.SetOn(true);
}

void UIToggleRoot::OnToggleClickEvent(XUIToggle& toggle) {
    const int index = GetSelectIndex();
    // A click on the tab that is already chosen leaves the index as it was and isn't reported.
    if (index == lastSelectIndex) return;
    lastSelectIndex = index;
    onToggleSelect(index);
    if (GetSelectCount() < minSelect) toggle.SetOn(true);
    if (GetSelectCount() > maxSelect) toggle.SetOn(false);
}

bool UIToggleRoot::HasToggle(int index) const {
    // A Ref can be empty, so the range alone isn't enough.
    return index >= 0 && index < std::ssize(m_Toggles) && m_Toggles[index];
}

std::vector<int> UIToggleRoot::GetSelectIndexs() const {
    std::vector<int> indices;
    for (int i = 0; i < std::ssize(m_Toggles); ++i) {
        if (HasToggle(i) && m_Toggles[i]->IsOn()) indices.push_back(i);
    }
    return indices;
}

int UIToggleRoot::GetSelectIndex() const {
    const std::vector<int> indices = GetSelectIndexs();
    // 0 also means that nothing is on; GetSelectCount tells the two apart.
    return indices.empty() ? 0 : indices.back();
}

int UIToggleRoot::GetSelectCount() const { return static_cast<int>(GetSelectIndexs().size()); }

int UIToggleRoot::GetFreeToggleIndex() const {
    int index = static_cast<int>(m_Toggles.size()) - 1;
    while (index >= 0 && !(HasToggle(index) && m_Toggles[index]->interactable)) --index;
    return index;
}

void UIToggleRoot::SetToggleIndex(int index) {
    if (!HasToggle(index)) return;
    m_Toggles[index]->SetOn(true);
    // Keeps a later click on the same tab from being reported.
    lastSelectIndex = index;
}

void UIToggleRoot::SelectToggle(int index) {
    if (!HasToggle(index)) return;
    SetToggleIndex(index);
    // Reported even if it was already selected, unlike a click.
    onToggleSelect(index);
}

void UIToggleRoot::SelectToggles(const std::vector<int>& indexs) {
    if (toggleType != ToggleType::Multiterm) return;
    // Each valid index is reported on its own, in the order given.
    for (int index : indexs) SelectToggle(index);
}

}  // namespace qv
