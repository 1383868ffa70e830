#pragma once

#include "platform/storage/Pref.h"

namespace qv {

// A stored tutorial step. It reads as done while the launcher's `isDebug` is set, so that developers skip the tutorial.
class GuideStep {
public:
    GuideStep(const char* key, int first, int done) : stored_(key, first), done_(done) {}

    operator int() const;
    void operator=(int step) { stored_ = step; }

private:
    Pref<int> stored_;
    int done_;
};

}  // namespace qv
