// What a record names but does not hold. Each is looked up when it is used, and converts to the thing itself.
#pragma once

#include <memory>
#include <string>

#include "platform/scene/Template.h"

namespace qv {

class AudioClip;
struct Sprite;

struct SpriteResource {
    std::string address;  // Empty for no picture.

    Sprite Get() const;
    operator Sprite() const;
};

struct ClipResource {
    std::string address;

    std::shared_ptr<AudioClip> Get() const;
    operator std::shared_ptr<AudioClip>() const { return Get(); }
};

struct TemplateResource {
    std::string name;

    Template Get() const { return Templates::Find(name); }
    operator Template() const { return Get(); }
};

}  // namespace qv
