/*
 * Wraps parsed JSON so that tests can index, read, compare and print it. Pieces taken by key, by
 * index or through Items point into the parsed document and share its ownership. A lookup that
 * fails gives a JSON null, so lookups can be chained, and it is the typed getters that throw on a
 * null.
 */
#include "support/Reply.h"

#include <nlohmann/json.hpp>

#include <ostream>

namespace qv {

Reply::Reply() : value_(std::make_shared<nlohmann::json>()) {}

Reply::Reply(std::shared_ptr<const nlohmann::json> value) : value_(std::move(value)) {}

Reply Reply::Parse(std::string_view json) {
    return Reply(std::make_shared<nlohmann::json>(nlohmann::json::parse(json)));
}

// Shares ownership of the whole document but points at the piece, so a piece stays valid after the
// Reply it came from is gone.
Reply Reply::Piece(const nlohmann::json& piece) const { return Reply({value_, &piece}); }

Reply Reply::operator[](std::string_view key) const { return value_->contains(key) ? Piece(value_->at(key)) : Reply(); }

Reply Reply::operator[](std::size_t index) const {
    return value_->is_array() && index < value_->size() ? Piece(value_->at(index)) : Reply();
}

std::vector<Reply> Reply::Items() const {
    std::vector<Reply> items;
    // An object gives its values without their keys, and null gives no items.
    for (const nlohmann::json& item : *value_) items.push_back(Piece(item));
    return items;
}

bool Reply::IsNull() const { return value_->is_null(); }
bool Reply::Bool() const { return value_->get<bool>(); }
int Reply::Int() const { return value_->get<int>(); }
double Reply::Number() const { return value_->get<double>(); }
std::string Reply::Text() const { return value_->get<std::string>(); }
std::vector<std::string> Reply::Texts() const { return value_->get<std::vector<std::string>>(); }
std::string Reply::Json() const { return value_->dump(); }

bool Reply::operator==(const Reply& other) const { return *value_ == *other.value_; }
bool Reply::operator==(bool value) const { return value_->is_boolean() && Bool() == value; }
// Compared as doubles, so 3.0 equals 3 but 3.5 does not; Int() would cut 3.5 to 3.
bool Reply::operator==(int value) const { return value_->is_number() && Number() == value; }
bool Reply::operator==(double value) const {
    return value_->is_number() && static_cast<float>(Number()) == static_cast<float>(value);
}
bool Reply::operator==(const std::string& value) const { return value_->is_string() && Text() == value; }

std::ostream& operator<<(std::ostream& stream, const Reply& reply) { return stream << reply.Json(); }

}  // namespace qv
