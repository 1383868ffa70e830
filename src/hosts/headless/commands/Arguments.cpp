/*
 * Takes a command apart from the front. What is left is kept trimmed at both ends, so that an
 * empty rest means that no words remain. It is a view, so the line must outlive the Arguments.
 */
#include "hosts/headless/commands/Arguments.h"

#include <fmt/core.h>

#include <cmath>
#include <cstdlib>
#include <utility>

namespace qv {
namespace {

constexpr std::string_view kSpaces = " \t\r";
constexpr double kLargestNumber = 1e7;

std::string_view Trim(std::string_view text) {
    // For text of spaces alone the search gives npos, and adding 1 wraps to 0, which leaves
    // nothing. The next line must then return early, because substr(npos) would throw.
    text = text.substr(0, text.find_last_not_of(kSpaces) + 1);
    return text.empty() ? text : text.substr(text.find_first_not_of(kSpaces));
}

}  // namespace

Arguments::Arguments(std::string_view text) : rest_(Trim(text)) {}

std::string Arguments::Word(std::string_view what) {
    if (Empty()) throw CommandError(fmt::format("expected {}", what));
    const std::string_view word = rest_.substr(0, rest_.find_first_of(kSpaces));
    rest_ = Trim(rest_.substr(word.size()));
    return std::string(word);
}

double Arguments::Number(std::string_view what) {
    const std::string word = Word(what);
    char* end = nullptr;
    const double number = std::strtod(word.c_str(), &end);
    // A tail as in "12px" leaves `end` short of the terminator. NaN fails the comparison, and
    // infinity exceeds the limit.
    if (*end == '\0' && std::abs(number) <= kLargestNumber) return number;
    throw CommandError(fmt::format("expected {}, not '{}'", what, word));
}

double Arguments::Seconds() {
    const double seconds = Number("a number of seconds");
    if (seconds < 0) throw CommandError("time cannot run backwards");
    return seconds;
}

std::string Arguments::Rest(std::string_view what) {
    if (Empty()) throw CommandError(fmt::format("expected {}", what));
    // Empties the rest as it is returned, so a later End() passes.
    return std::string(std::exchange(rest_, {}));
}

void Arguments::End() const {
    if (!Empty()) throw CommandError(fmt::format("unexpected '{}'", rest_));
}

}  // namespace qv
