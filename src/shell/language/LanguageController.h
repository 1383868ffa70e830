#pragma once

#include "platform/scene/Component.h"

namespace qv {

// Sits beside a label or a world text and fills it with a text of the language table whenever it is enabled.
class LanguageController : public Component {
public:
    explicit LanguageController(int id = 0) : textID(id) {}

    int textID;  // 0 leaves the label alone.

    void OnEnable() override;
    void UpdateContent();
};

}  // namespace qv
