#pragma once

#include <memory>
#include <type_traits>

#include "platform/core/Callback.h"

namespace qv {

// The base of an outside service's interface. The interface itself is the service's null form, which does nothing and
// has nothing to offer; it stands in until the host installs a real one.
template <class Interface>
class Service {
public:
    Service() = default;
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;
    virtual ~Service() = default;

    static Interface& Get() {
        if (!installed_) installed_ = std::make_unique<Interface>();
        return *installed_;
    }

    template <class Form, class... Arguments>
    static Form& Install(Arguments&&... arguments) {
        installed_ = std::make_unique<Form>(std::forward<Arguments>(arguments)...);
        return static_cast<Form&>(*installed_);
    }

    static void Uninstall() { installed_.reset(); }

private:
    static inline std::unique_ptr<Interface> installed_;
};

// How a service calls back: at the next step, never inside the call that asked.
template <class... Values>
void AnswerLater(Callback<Values...> callback, std::type_identity_t<Values>... values) {
    Defer({Forever(), [callback = std::move(callback), values...] { callback(values...); }});
}

}  // namespace qv
