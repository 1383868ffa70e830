#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace qv {

// A command cannot be carried out. The message becomes the reply's error.
class CommandError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The words of a command, taken from left to right. One that is missing or malformed throws CommandError.
class Arguments {
public:
    explicit Arguments(std::string_view text);

    bool Empty() const { return rest_.empty(); }

    // `what` names the argument in the error.
    std::string Word(std::string_view what);
    double Number(std::string_view what);
    double NumberOr(double fallback) { return Empty() ? fallback : Number("a number"); }
    double Seconds();
    // All that is left, which may hold spaces.
    std::string Rest(std::string_view what);

    // Call before acting, so that a line with words left over changes nothing.
    void End() const;

private:
    std::string_view rest_;
};

}  // namespace qv
