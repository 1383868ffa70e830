#pragma once

namespace qv {

// Registers the three level scenes, "Quorvina1" to "Quorvina3".
void RegisterLevelScenes();

}  // namespace qv
