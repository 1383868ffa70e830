#pragma once

#include "platform/scene/Component.h"

namespace qv {

// One card of the song list.
class CellViewRow : public Component {
public:
    void MusicPlayShow();
};

}  // namespace qv
