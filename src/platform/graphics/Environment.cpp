/*
 * Enters each environment in the shared list when it is enabled, so that the latest live one is
 * current.
 */
#include "platform/graphics/Environment.h"

#include "platform/graphics/Enabled.h"

namespace qv {

Environment* Environment::Current() { return Enabled<Environment>::Latest(); }

void Environment::OnEnable() { Enabled<Environment>::Enter(*this); }

}  // namespace qv
