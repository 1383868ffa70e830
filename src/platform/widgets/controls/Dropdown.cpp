/*
 * Opening builds the list afresh as a child node and closing destroys it, so changed options show
 * at the next opening. The blocker and every row lead to Close, and a row then goes on to
 * SetValue. In Open the order counts: the blocker comes before the rows so that they lie over it,
 * and the rows are filled before they are measured and placed.
 */
#include "platform/widgets/controls/Dropdown.h"

#include <utility>

#include "platform/core/Screen.h"
#include "platform/motion/Tween.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/LayoutGroup.h"

namespace qv {
namespace {

constexpr int kOverEverything = 30000;
constexpr float kGap = 12;
constexpr float kPadding = 14;
constexpr float kOpenSeconds = 0.16f;

}  // namespace

void Dropdown::SetValue(int index) {
    // With no options there is no valid index to clamp to, and value_ stays as it is.
    if (options.empty()) return;
    index = std::clamp(index, 0, static_cast<int>(options.size()) - 1);
    // Written even if the index stays the same, as the option's text may have changed.
    if (caption) caption->text = options[index];
    if (std::exchange(value_, index) != index) onValueChanged(index);
}

void Dropdown::OnPointerClick(const PointerEvent&) {
    if (interactable) Open();
}

void Dropdown::Open() {
    if (list_) return;
    list_ = node().AddChild("list");
    list_->Add<Canvas>(kOverEverything).fillsWindow = false;
    list_->Stretch();
    AddBlocker();

    Node& rows = list_->AddChild("rows").SetSize(node().Size());
    if (listTemplate) Instantiate(listTemplate, &rows).Stretch();
    for (int i = 0; i < std::ssize(options); ++i) AddOption(rows, i);
    auto& column = rows.Add<ColumnLayout>();
    column.padding = Vec4(kPadding);
    column.fitSize = true;
    // Done at once, because the choice between below and above needs the final height.
    column.Arrange();

    // It hangs below if there is room, and else stands above.
    const bool below = node().WorldRect().min.y - kGap - rows.Size().y > -Screen::CanvasSize().y / 2;
    // The anchor and pivot bring facing edges together: below, the rows' top hangs 12 units under
    // the drop-down's bottom edge.
    rows.SetAnchor({0.5f, below ? 0 : 1})
        .SetPivot({0.5f, below ? 1 : 0})
        .SetAnchoredPosition({0, below ? -kGap : kGap});
    Tween::Scale(rows.SetLocalScale({1, 0.8f, 1}), 1, kOpenSeconds).Eased(Ease::OutBack).Unscaled();
}

// A press anywhere else closes the list, and does nothing more.
void Dropdown::AddBlocker() {
    Node& blocker = list_->AddChild("outside").SetSize(Screen::CanvasSize() * 4.f);
    blocker.Add<Button>().onClick.Add(this, [this] { Close(); });
}

void Dropdown::AddOption(Node& rows, int index) {
    Node& row = Instantiate(optionTemplate, &rows);
    row.name = "option";
    // The padding comes off both sides: rows 300 wide get options 272 wide.
    row.SetSize({rows.Size().x - 2 * kPadding, row.Size().y});
    if (Label* label = row.GetInTree<Label>(true)) label->text = options[index];
    if (Node* check = row.Find("check")) check->SetActive(index == value_);
    Button& button = row.Get<Button>() ? *row.Get<Button>() : row.Add<Button>();
    button.onClick.Add(this, [this, index] {
        // Closed first, so a listener of onValueChanged finds IsOpen() false.
        Close();
        SetValue(index);
    });
}

void Dropdown::Close() {
    // list_ is emptied before the node goes, and a call with no list open does nothing.
    if (Node* list = std::exchange(list_, nullptr)) list->Destroy();
}

void Dropdown::OnDisable() {
    Control::OnDisable();
    Close();
}

}  // namespace qv
