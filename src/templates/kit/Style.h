#pragma once

#include <string>

#include "platform/core/Color.h"
#include "platform/text/TextLayout.h"

// The game's colours, type and button looks.
namespace qv::kit {

inline constexpr Color kInk = Color::Hex(0x2b1552);
inline constexpr Color kPink = Color::Hex(0xff4f9a);
inline constexpr Color kCyan = Color::Hex(0x22c3ee);
inline constexpr Color kGold = Color::Hex(0xffb52e);
inline constexpr Color kGreen = Color::Hex(0x22c176);
inline constexpr Color kViolet = Color::Hex(0x7a52ee);
inline constexpr Color kRed = Color::Hex(0xff3b6b);
inline constexpr Color kLilac = Color::Hex(0xd5c4ff);  // Quiet text on a dark ground.
inline constexpr Color kPaper = Color::Hex(0xfdf9ff);  // Cards.
inline constexpr Color kWell = kInk.WithAlpha(0.55f);  // The sunken ground of bars, tabs and lists.

// What a label says: a text of the language table, which follows the player's language, or a fixed one.
struct Caption {
    Caption(int textId) : id(textId) {}
    Caption(const char* fixed) : text(fixed) {}
    Caption(std::string fixed) : text(std::move(fixed)) {}

    int id = 0;
    std::string text;
};

// Start from one of the styles below: `kit::Body.Sized(48).Left()`.
struct TextStyle {
    float size;
    Color color;
    bool outlined = true;
    Color outlineColor = kInk;
    TextAlign align = TextAlign::Center;
    bool wraps = false;

    constexpr TextStyle Sized(float value) const { return With(&TextStyle::size, value); }
    constexpr TextStyle Colored(Color value) const { return With(&TextStyle::color, value); }
    constexpr TextStyle OutlinedIn(Color value) const { return With(&TextStyle::outlineColor, value); }
    constexpr TextStyle Plain() const { return With(&TextStyle::outlined, false); }
    constexpr TextStyle Left() const { return With(&TextStyle::align, TextAlign::Left); }
    constexpr TextStyle Right() const { return With(&TextStyle::align, TextAlign::Right); }
    constexpr TextStyle Wrapped() const { return With(&TextStyle::wraps, true); }

private:
    template <class T>
    constexpr TextStyle With(T TextStyle::*field, T value) const {
        TextStyle changed = *this;
        changed.*field = value;
        return changed;
    }
};

// On dark grounds and over the world.
inline constexpr TextStyle Title{80, Color::White()};
inline constexpr TextStyle Heading{58, Color::White()};
inline constexpr TextStyle Body{42, Color::White()};
inline constexpr TextStyle Small{32, Color::White()};
inline constexpr TextStyle Amount{52, Color::Hex(0xffe27a)};
inline constexpr TextStyle Hint{38, kLilac, false};
// On paper cards.
inline constexpr TextStyle CardTitle{44, kInk, false};
inline constexpr TextStyle CardHint{32, Color::Hex(0x7b63b8), false};

struct ButtonStyle {
    const char* art;
    Color outline;
    const char* icon = nullptr;  // Stands before the caption.

    constexpr ButtonStyle With(const char* otherIcon) const { return {art, outline, otherIcon}; }
};

inline constexpr ButtonStyle Go{"green", Color::Hex(0x0d7446)};
inline constexpr ButtonStyle Amber{"amber", Color::Hex(0xa85a05)};
inline constexpr ButtonStyle Violet{"violet", Color::Hex(0x3c2094)};
inline constexpr ButtonStyle Pink{"pink", Color::Hex(0x9c1c58)};
inline constexpr ButtonStyle Cyan{"cyan", Color::Hex(0x0d6597)};
inline constexpr ButtonStyle Quiet{"quiet", kInk};
inline constexpr ButtonStyle Spent{"grey", Color::Hex(0x675f84)};  // Nothing more to be had here.
inline constexpr ButtonStyle Video = Amber.With("video");          // Plays an advertisement.
inline constexpr ButtonStyle Price = Violet.With("coin");          // Costs gold.

}  // namespace qv::kit
