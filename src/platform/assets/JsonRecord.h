#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace qv {

// What is wrong with a JSON text, and where: "/12/gold: expected a whole number".
struct JsonError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A value in a JSON text, read with its type checked: whatever does not fit throws `JsonError`.
// A type of your own is read by a `void ReadRecord(const JsonRecord&, Yours&)` in its namespace.
class JsonRecord {
public:
    static JsonRecord Parse(std::string_view text);

    // Reads an object's member into the field. One that is absent or null leaves the field as it is.
    template <class T>
    void Read(std::string_view name, T& field) const {
        if (const auto member = Find(name)) member->Get(field);
    }

    // The same for a number or an enum, or a list of them, that must lie within limits.
    template <class T, class Limit>
    void Read(std::string_view name, T& field, Limit least, Limit most) const {
        if (const auto member = Find(name))
            member->RequireWithin(static_cast<double>(least), static_cast<double>(most));
        Read(name, field);
    }

    template <class T>
    T As() const {
        T value{};
        Get(value);
        return value;
    }

    std::optional<JsonRecord> Find(std::string_view name) const;
    // An object's members, in the order of the text.
    std::vector<std::pair<std::string, JsonRecord>> Members() const;
    std::vector<JsonRecord> Items() const;

    bool IsString() const;
    std::string Text() const;
    [[noreturn]] void Fail(std::string_view reason) const;

private:
    JsonRecord(std::shared_ptr<const nlohmann::ordered_json> value, std::string path);
    JsonRecord Child(const nlohmann::ordered_json& value, std::string_view name) const;
    void RequireWithin(double least, double most) const;

    void Get(bool& value) const;
    void Get(int& value) const;
    void Get(std::int64_t& value) const;
    void Get(float& value) const;
    void Get(std::string& value) const;

    template <class T>
    void Get(std::vector<T>& values) const {
        values.clear();
        for (const JsonRecord& item : Items()) values.push_back(item.As<T>());
    }

    template <class T>
    void Get(T& value) const {
        if constexpr (std::is_enum_v<T>) {
            value = static_cast<T>(As<int>());
        } else {
            ReadRecord(*this, value);
        }
    }

    std::shared_ptr<const nlohmann::ordered_json> value_;  // Shares ownership of the whole document.
    std::string path_;
};

}  // namespace qv
