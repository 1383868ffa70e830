#pragma once

#include "platform/core/Color.h"
#include "platform/graphics/particles/ParticleSystem.h"

// What an element answers with. Each makes a hidden child that goes off when it is activated.
namespace qv::TrackEffects {

// A ring spreads over the pad and sparks fly; a Perfect adds a second ring and a fountain of stars.
Node& AddPerfect(Node& pad, Color color);
Node& AddGreat(Node& pad, Color color);
// A twinkle where something was collected.
Node& AddCollected(Node& element, Color color, int sparks);
// Sparks that spray for as long as the cat slides.
Node& AddGrind(Node& marker, Color color);

// These two go off with their parent.
void AddConfetti(Node& parent, Vec3 at, float roll);
// Plays "Sounds/track/NAME.wav", unless the player has switched the sound off.
void AddSound(Node& parent, const std::string& name);

}  // namespace qv::TrackEffects
