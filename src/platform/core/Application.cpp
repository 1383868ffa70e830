/*
 * Returns the name and version that the build's macros set.
 */
#include "platform/core/Application.h"

namespace qv::Application {

std::string Name() { return PRODUCT_NAME; }
std::string Version() { return PRODUCT_VERSION; }

}  // namespace qv::Application
