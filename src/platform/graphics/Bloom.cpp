/*
 * Enters each bloom in the shared list when it is enabled, and finds the live one that entered
 * last.
 */
#include "platform/graphics/Bloom.h"

#include "platform/graphics/Enabled.h"

namespace qv {

Bloom* Bloom::Current() { return Enabled<Bloom>::Latest(); }

void Bloom::OnEnable() { Enabled<Bloom>::Enter(*this); }

}  // namespace qv
