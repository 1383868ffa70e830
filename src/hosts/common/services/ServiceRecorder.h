#pragma once

#include <string>

#include "platform/services/Parameters.h"

namespace qv {

// One thing that reached an outside service.
struct ServiceRecord {
    std::string service;
    std::string name;
    Parameters parameters;
    Parameters superProperties;
};

// Where the local forms of the outside services put what they are told, in place of sending it anywhere.
class ServiceRecorder {
public:
    virtual ~ServiceRecorder() = default;
    virtual void Write(const ServiceRecord& record) = 0;
};

}  // namespace qv
