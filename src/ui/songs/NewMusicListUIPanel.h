#pragma once

#include "platform/scene/Component.h"

namespace qv {

// The song list.
class NewMusicListUIPanel : public Component {
public:
    void Show();
};

}  // namespace qv
