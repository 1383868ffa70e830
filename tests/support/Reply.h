#pragma once

#include <nlohmann/json_fwd.hpp>

#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// A command's reply or a piece of one: JSON that compares and prints in expectations, without the JSON library's
// heavy header. `EXPECT_EQ(game.State()["hp"], 3)`; a missing member is null.
class Reply {
public:
    Reply();
    static Reply Parse(std::string_view json);

    Reply operator[](std::string_view key) const;
    Reply operator[](std::size_t index) const;
    std::vector<Reply> Items() const;

    bool IsNull() const;
    // Each throws, failing the test, if the value is of another kind.
    bool Bool() const;
    int Int() const;
    double Number() const;
    std::string Text() const;
    std::vector<std::string> Texts() const;
    std::string Json() const;

    bool operator==(const Reply& other) const;
    bool operator==(bool value) const;
    bool operator==(int value) const;
    bool operator==(double value) const;  // To the precision of a float.
    bool operator==(const std::string& value) const;
    bool operator==(const char* value) const { return *this == std::string(value); }

    friend std::ostream& operator<<(std::ostream& stream, const Reply& reply);

private:
    explicit Reply(std::shared_ptr<const nlohmann::json> value);
    Reply Piece(const nlohmann::json& piece) const;

    std::shared_ptr<const nlohmann::json> value_;
};

}  // namespace qv
