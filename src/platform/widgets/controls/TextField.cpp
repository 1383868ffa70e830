/*
 * While it is edited, the field gathers typed text frame by frame, and otherwise it sleeps. The
 * cursor bar is added to the label alone, so text_ and the listeners do not get it.
 */
#include "platform/widgets/controls/TextField.h"

#include "platform/core/Input.h"
#include "platform/text/Utf8.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Label.h"

namespace qv {

void TextField::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    Show();
    onValueChanged(text_);
}

void TextField::SetEditing(bool editing) {
    editing_ = editing;
    Show();
    if (editing) Wake(Phase::Frame);
}

void TextField::Show() {
    if (label) label->text = editing_ ? text_ + '|' : text_;
}

void TextField::OnFrame() {
    // Ending the edit leaves the phase awake, and the next frame puts it to sleep here.
    if (!editing_) return Sleep(Phase::Frame);
    std::string text = text_ + Input::TypedText();
    // Comes after the typed text, so it works on what this very frame added.
    if (Input::KeyWentDown(Input::Key::Backspace)) Utf8::PopBack(text);
    // Without a change SetText returns early, so idle frames raise no event.
    SetText(std::move(text));

    const bool pressedElsewhere = Input::PointerWentDown() && Canvas::PressTarget(Input::Pointer()) != &node();
    if (pressedElsewhere || Input::KeyWentDown(Input::Key::Enter) || Input::KeyWentDown(Input::Key::Escape)) {
        SetEditing(false);
    }
}

void TextField::OnDisable() {
    Control::OnDisable();
    SetEditing(false);
}

}  // namespace qv
