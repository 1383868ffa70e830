/*
 * Builds the pause screen as two windows under one root: the pause window with Resume and Quit,
 * and the question that asks whether to leave. Both are built up front and handed to the same
 * StopUIPanel, which holds each window and its buttons.
 */
#include "templates/kit/Kit.h"
#include "templates/screens/Screens.h"
#include "texts/screens.h"
#include "ui/pause/StopUIPanel.h"

namespace qv {
namespace {

// Shared by both windows, so that one takes the place of the other without a change of size.
constexpr Vec2 kWindowSize{880, 900};

void AddPauseWindow(StopUIPanel& panel, Node& root) {
    Node& card = kit::Window(root, "goStopWindow", Text::Paused, kWindowSize);
    panel.goStopWindow = card;
    kit::Glow(card, kit::kPink.WithAlpha(0.4f), {0, 170}, 520);
    kit::Pulse(kit::Picture(card, "cat", "Art/screens/cat_napping.png", {0, 170}, {480, 305}).node(), 1.03f, 2.6f);
    kit::Bob(kit::Icon(card, "note", "note", {220, 290}, 64).node());
    Node& buttons = kit::Column(card, "buttons", {0, -210}, 30);
    panel.resumrButton = kit::Button(buttons, "resumrButton", Text::Resume, kit::Go.With("play"), {});
    panel.quitButton = kit::Button(buttons, "quitButton", Text::Quit, kit::Pink.With("home"), {}, kit::kLesserButton);
}

// "Leave" does not lie where "Quit" did, so that a double tap cannot end the run.
void AddConfirmation(StopUIPanel& panel, Node& root) {
    Node& card = kit::Window(root, "goPromptWindow", Text::QuitQuestion, kWindowSize);
    panel.goPromptWindow = card;
    kit::Picture(card, "cat", "Art/screens/cat_sad.png", {0, 200}, {260, 292});
    kit::Label(card, "warning", Text::QuitWarning, kit::Body.Plain(), {0, 0}, {740, 0});
    // Leave is the upper button at y -130 and Stay the lower at -300, while Quit comes second in
    // the column placed at -210. Check the three together before moving one.
    panel.yesButton = kit::Button(card, "yesButton", Text::QuitLeave, kit::Pink, {0, -130}, kit::kLesserButton);
    panel.noButton = kit::Button(card, "noButton", Text::QuitStay, kit::Go, {0, -300});
}

}  // namespace

void BuildStopUIPanel(Node& root) {
    kit::Screen(root, "StopUIPanel");
    auto& panel = root.Add<StopUIPanel>();
    kit::Backdrop(root);
    AddPauseWindow(panel, root);
    AddConfirmation(panel, root);
}

}  // namespace qv
