#pragma once

#include "platform/scene/Template.h"

namespace qv {

class WorldText;

// One numbered marker of a PercentageLine.
class PercentageLineText : public Component {
public:
    Ref<WorldText> labelText;

    void Init(int percent);
};

// A ruler for the track: a marker at every so many percent of its length.
class PercentageLine : public Component {
public:
    Ref<Node> goStart, goEnd, goParent;
    // Its root has a PercentageLineText.
    Template goItem;
    int percentage = 5;

    // Replaces the markers.
    void Click();
};

}  // namespace qv
