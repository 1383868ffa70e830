#pragma once

namespace qv {

// An entry in the list of a developer's test script.
struct TestData {
    int id = 0;
    bool isUse = false;
};

}  // namespace qv
