#pragma once

#include "platform/storage/Pref.h"

namespace qv {

// The calibrated audio delay in seconds. The default suits the output latency of a phone.
inline Pref<float> UserDelay() { return Pref<float>("User_Delay_Time", -0.16f); }

}  // namespace qv
