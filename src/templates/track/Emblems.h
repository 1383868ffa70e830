#pragma once

#include <vector>

#include "platform/graphics/mesh/MeshBuilder.h"

// Small flat signs for pads, coins and scenery. Each is about 1 across, white, and faces -z.
namespace qv::Emblems {

const Mesh& Paw();
const Mesh& Heart();
const Mesh& Note();
// Points up.
const Mesh& Chevron();
const Mesh& Star();

}  // namespace qv::Emblems
