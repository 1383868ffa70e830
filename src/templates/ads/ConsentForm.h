#pragma once

#include "platform/core/Callback.h"

namespace qv {

// Asks the player, over everything else, whether information may be stored for advertising. It stays until answered.
void ShowConsentForm(Callback<bool> answered);

}  // namespace qv
