#pragma once

namespace qv {

// Registers "Boards/NAME" for each skateboard. A board stands on its side, its length along x and its deck towards +z:
// turned by -90 degrees about x it lies on its wheels.
void RegisterBoards();

}  // namespace qv
