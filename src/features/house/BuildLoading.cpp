#include "features/house/BuildLoading.h"

namespace qv {

void BuildLoading::Show(bool /*isInit*/) {}

}  // namespace qv
