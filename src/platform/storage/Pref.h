#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/storage/Prefs.h"

namespace qv {

// One stored value that reads and assigns like a variable: `Pref<int> gold{"Gold_"}; gold += 5;`.
// T is int, float or std::string, or a bool or an enum, which are stored as integers.
template <class T>
class Pref {
public:
    explicit Pref(std::string key, T fallback = {}) : key_(std::move(key)), fallback_(std::move(fallback)) {}
    Pref(const Pref&) = delete;

    T Get() const {
        if constexpr (std::is_same_v<T, std::string>) {
            return Prefs::GetString(key_, fallback_);
        } else if constexpr (std::is_same_v<T, float>) {
            return Prefs::GetFloat(key_, fallback_);
        } else {
            return static_cast<T>(Prefs::GetInt(key_, static_cast<int>(fallback_)));
        }
    }

    void Set(const T& value) {
        if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, float>) {
            Prefs::Set(key_, value);
        } else {
            Prefs::SetInt(key_, static_cast<int>(value));
        }
    }

    operator T() const { return Get(); }

    Pref& operator=(const T& value) {
        Set(value);
        return *this;
    }
    // Copies the value, never the key.
    Pref& operator=(const Pref& other) { return *this = other.Get(); }

    Pref& operator+=(const T& amount) { return *this = Get() + amount; }
    Pref& operator-=(const T& amount) { return *this = Get() - amount; }
    Pref& operator++() { return *this += 1; }
    Pref& operator--() { return *this -= 1; }

    // Numbers compare through the conversion above; a string's own operators do not consider it.
    bool operator==(std::string_view text) const requires std::is_same_v<T, std::string> { return Get() == text; }

private:
    std::string key_;
    T fallback_;
};

// A stored value for each song, role or other id, under the prefix followed by the id:
// `KeyedPref<int> stars{"Stars_"}; stars[song] = 3;`.
template <class T>
class KeyedPref {
public:
    explicit KeyedPref(std::string prefix, T fallback = {})
        : prefix_(std::move(prefix)), fallback_(std::move(fallback)) {}

    Pref<T> operator[](std::string_view id) const { return Pref<T>(prefix_ + std::string(id), fallback_); }
    Pref<T> operator[](int id) const { return (*this)[std::to_string(id)]; }

private:
    std::string prefix_;
    T fallback_;
};

}  // namespace qv
