/*
 * Wraps nlohmann's JSON so that each value knows the path that led to it. Parse makes the root,
 * Find, Members and Items go down through Child, and the Get functions check type and range before
 * they write the field. Whatever does not fit ends in Fail, which throws with the path in front.
 */
#include "platform/assets/JsonRecord.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace qv {

using Json = nlohmann::ordered_json;

JsonRecord::JsonRecord(std::shared_ptr<const Json> value, std::string path)
    : value_(std::move(value)), path_(std::move(path)) {}

JsonRecord JsonRecord::Parse(std::string_view text) {
    // Copying and printing a value recurse, so a downloaded text must not nest without limit.
    constexpr int kDeepest = 64;
    // Runs during the parse, so a deep text is stopped before it is built in full. JsonError is
    // not a Json::exception and passes the handler below unchanged.
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        if (depth > kDeepest) throw JsonError("nested too deeply");
        return true;
    };
    try {
        return {std::make_shared<const Json>(Json::parse(text, limitDepth)), ""};
    } catch (const Json::exception& error) {
        throw JsonError(error.what());
    }
}

JsonRecord JsonRecord::Child(const Json& value, std::string_view name) const {
    // Points at the child but shares ownership of the root, so a record may outlive its parent.
    // The value must therefore lie in the same document. Paths grow by one part: "/12" and "gold"
    // give "/12/gold".
    return {{value_, &value}, path_ + '/' + std::string(name)};
}

std::optional<JsonRecord> JsonRecord::Find(std::string_view name) const {
    if (!value_->is_object()) Fail("expected an object");
    const auto member = value_->find(std::string(name));
    if (member == value_->end() || member->is_null()) return std::nullopt;
    return Child(*member, name);
}

std::vector<std::pair<std::string, JsonRecord>> JsonRecord::Members() const {
    if (!value_->is_object()) Fail("expected an object");
    std::vector<std::pair<std::string, JsonRecord>> members;
    for (const auto& [name, value] : value_->items()) members.emplace_back(name, Child(value, name));
    return members;
}

std::vector<JsonRecord> JsonRecord::Items() const {
    if (!value_->is_array()) Fail("expected a list");
    std::vector<JsonRecord> items;
    // The size before the push is the item's index, so the first item is named "0".
    for (const Json& item : *value_) items.push_back(Child(item, std::to_string(items.size())));
    return items;
}

bool JsonRecord::IsString() const { return value_->is_string(); }

std::string JsonRecord::Text() const { return value_->dump(); }

void JsonRecord::Fail(std::string_view reason) const {
    throw JsonError((path_.empty() ? "" : path_ + ": ") + std::string(reason));
}

// Goes into lists, nested ones too. A value that is neither list nor number passes here and is
// left for Get to judge.
void JsonRecord::RequireWithin(double least, double most) const {
    if (value_->is_array()) {
        for (const JsonRecord& item : Items()) item.RequireWithin(least, most);
    } else if (value_->is_number()) {
        const double number = value_->get<double>();
        if (number < least || number > most) Fail(fmt::format("expected a number from {:.7g} to {:.7g}", least, most));
    }
}

void JsonRecord::Get(bool& value) const {
    if (!value_->is_boolean()) Fail("expected true or false");
    value = value_->get<bool>();
}

void JsonRecord::Get(int& value) const {
    // Goes through the 64-bit reading, so 3.0 is accepted here as well, while 3000000000 is
    // refused instead of wrapping round.
    const auto wide = As<std::int64_t>();
    if (!std::in_range<int>(wide)) Fail("the number is too large");
    value = static_cast<int>(wide);
}

// Spreadsheets export 3 as 3.0, so the value counts and not how it is written.
void JsonRecord::Get(std::int64_t& value) const {
    // Up to 2^53 a double holds each whole number exactly.
    constexpr double kLargestExact = 0x1p53;
    // NaN stands for whatever is not a number. It differs even from itself, so the next test
    // refuses a text just as it refuses 2.5.
    const double number = value_->is_number() ? value_->get<double>() : std::nan("");
    if (number != std::trunc(number)) Fail("expected a whole number");
    if (std::abs(number) > kLargestExact) Fail("the number is too large");
    value = static_cast<std::int64_t>(number);
}

void JsonRecord::Get(float& value) const {
    if (!value_->is_number()) Fail("expected a number");
    const double number = value_->get<double>();
    // Checked before the cast, which is undefined for a value beyond a float's range, such as
    // 1e39.
    if (std::abs(number) > std::numeric_limits<float>::max()) Fail("the number is too large");
    value = static_cast<float>(number);
}

void JsonRecord::Get(std::string& value) const {
    if (!IsString()) Fail("expected a text");
    value = value_->get<std::string>();
}

}  // namespace qv
