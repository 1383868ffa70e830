#include "ui/spectrum/SoundWaveUI.h"

#include "platform/scene/Node.h"

namespace qv {

void SoundWaveUI::Init(Ref<AudioSource>) {}

void SoundWaveUI::Hide() { node().Destroy(); }

}  // namespace qv
