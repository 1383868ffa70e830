/*
 * Resolves a record's address at each call and stores no result; an empty picture address gives a
 * default Sprite without a lookup.
 */
#include "shell/records/Resources.h"

#include "platform/audio/AudioClip.h"
#include "platform/widgets/Sprite.h"

namespace qv {

Sprite SpriteResource::Get() const { return address.empty() ? Sprite() : Sprite::Load(address); }

SpriteResource::operator Sprite() const { return Get(); }

std::shared_ptr<AudioClip> ClipResource::Get() const { return AudioClip::Load(address); }

}  // namespace qv
