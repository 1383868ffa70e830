/*
 * Keeps at most one SDL joystick open, the first by index that has rumble, and plays one fixed,
 * short buzz on it. With none open, an impact does nothing.
 */
#include "hosts/desktop/services/Rumble.h"

#include <utility>

namespace qv {
namespace {

constexpr Uint16 kLowMotor = 0x2000;
constexpr Uint16 kHighMotor = 0x5000;
constexpr Uint32 kMilliseconds = 40;

}  // namespace

void Rumble::FindPad() {
    Close();
    for (int index = 0; !pad_ && index < SDL_NumJoysticks(); ++index) {
        pad_ = SDL_JoystickOpen(index);
        // Closing also nulls pad_, so the search goes on to the next index.
        if (pad_ && !SDL_JoystickHasRumble(pad_)) Close();
    }
}

void Rumble::SoftImpact() {
    if (pad_) SDL_JoystickRumble(pad_, kLowMotor, kHighMotor, kMilliseconds);
}

void Rumble::Close() {
    if (pad_) SDL_JoystickClose(std::exchange(pad_, nullptr));
}

}  // namespace qv
