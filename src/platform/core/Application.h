#pragma once

#include <string>

// What the build calls the product.
namespace qv::Application {

std::string Name();
std::string Version();

}  // namespace qv::Application
