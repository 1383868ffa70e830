#pragma once

#include <optional>
#include <string>

// Drives the game. A host calls it, and does the drawing and the sound output itself.
namespace qv::Engine {

// Runs a frame that took so long. A slow frame is made up in short steps, up to a quarter of a second.
void Frame(double seconds);

// The window gained or lost focus; the game went into the background or came back. Only changes are passed on.
void SetFocus(bool focused);
void SetPaused(bool paused);
// Something that fills the screen, such as an advertisement, lies over the game. As on a phone, the game sees that as
// leaving the foreground whatever its window does meanwhile, and its clock stands still.
void SetCovered(bool covered);
bool IsCovered();
bool HasFocus();
bool IsPaused();

// The player is leaving: the quit callbacks run and the scenes are taken down.
void Quit();

// The game cannot go on. The host shows the message and exits with a failure.
void Fail(std::string message);
const std::optional<std::string>& Failure();

}  // namespace qv::Engine
