/*
 * Answers the finished step in debug mode, otherwise the stored one.
 */
#include "shell/state/GuideStep.h"

#include "shell/startup/Launch.h"

namespace qv {

GuideStep::operator int() const {
    if (Vantelo::Kv::Launch::IsDebug()) return done_;
    return stored_;
}

}  // namespace qv
