/*
 * Registers virtual cameras as they are enabled, so that the latest can be live.
 */
#include "platform/graphics/camera/VirtualCamera.h"

#include "platform/graphics/Enabled.h"

namespace qv {

VirtualCamera* VirtualCamera::Live() { return Enabled<VirtualCamera>::Latest(); }

void VirtualCamera::OnEnable() { Enabled<VirtualCamera>::Enter(*this); }

}  // namespace qv
