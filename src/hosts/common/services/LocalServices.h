#pragma once

#include "hosts/common/services/LocalConsent.h"

namespace qv {

class AdSource;
class ServiceRecorder;

// The outside services that every host has in the same form. They are installed while this lives; when it goes, every
// service is back to its null form, also those that the host installed itself.
class LocalServices {
public:
    LocalServices(ServiceRecorder& recorder, AdSource& ads, LocalConsent::Form consentForm);
    ~LocalServices();
    LocalServices(const LocalServices&) = delete;
    LocalServices& operator=(const LocalServices&) = delete;
};

}  // namespace qv
