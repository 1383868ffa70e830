/*
 * Adds the commands that pass time, set the game's clock and move the game in and out of the
 * foreground. Waiting and stalling both take seconds, but a stall hands them all to one frame.
 */
#include "hosts/headless/commands/Commands.h"
#include "platform/Engine.h"

namespace qv {
namespace {

void Wait(CommandCall& call) {
    const double seconds = call.arguments.Seconds();
    call.arguments.End();
    call.host.Wait(seconds);
}

void Stall(CommandCall& call) {
    const double seconds = call.arguments.Seconds();
    call.arguments.End();
    call.host.RunFrame(seconds);
}

void SetClock(CommandCall& call) {
    const auto now = DateTime::FromIso(call.arguments.Rest("a date"));
    if (!now) throw CommandError("expected a date such as 2027-03-01T09:00:00");
    Clock::Set(*now);
}

void SetFocus(CommandCall& call) {
    const std::string state = call.arguments.Rest("on or off");
    if (state == "off") {
        // Leaving reports the lost focus before the pause, and coming back undoes them in reverse,
        // so the game resumes before it regains focus.
        Engine::SetFocus(false);
        Engine::SetPaused(true);
    } else if (state == "on") {
        Engine::SetPaused(false);
        Engine::SetFocus(true);
    } else {
        throw CommandError("expected on or off");
    }
}

}  // namespace

void AddTimeCommands(CommandTable& table) {
    table["wait"] = Wait;
    table["frame"] = Stall;
    table["clock"] = SetClock;
    table["focus"] = SetFocus;
}

}  // namespace qv
