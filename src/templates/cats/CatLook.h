/*
 * Lists the cats with their colours, coat and accessory, and finds one by name. RegisterCats makes
 * an avatar template from each row under that row's name, so names must be unique. The first row
 * is also the fallback of FindCatLook, so changing which cat comes first changes that too.
 */
#pragma once

#include <string_view>

#include "platform/core/Color.h"

namespace qv {

// The coat decides how the two colours relate: in the Tabby rows `marks` is a darker shade of the
// fur, in the Tuxedo rows it is near white on darker fur.
enum class Coat { Plain, Tabby, Patched, Pointed, Tuxedo };

// A new kind also needs a case in AddAccessory.
enum class Accessory {
    None,
    Headphones,
    Bow,
    Bell,
    Crown,
    Flower,
    Sunglasses,
    Beret,
    TopHat,
    WizardHat,
    Wings,
    Cap,
    ChefHat,
    PartyHat,
};

// What tells one cat from another. Its portraits in content/art/cats use the same colours.
struct CatLook {
    std::string_view name;  // As in the list of cats.
    Color fur;
    Color marks;  // The stripes, patches or points.
    Coat coat;
    Accessory accessory;
};

// Being inline, the table is one object for the whole program, so references to its rows stay
// valid and equal everywhere.
inline constexpr CatLook kCatLooks[] = {
    {"1", Color::Hex(0xffb057), Color::Hex(0xe07a22), Coat::Tabby, Accessory::None},
    {"2", Color::Hex(0x7d789e), Color::Hex(0x4b4668), Coat::Tabby, Accessory::Headphones},
    {"3", Color::Hex(0xfff4ee), Color::Hex(0xf3d5d0), Coat::Plain, Accessory::Bow},
    {"4", Color::Hex(0xfff1e0), Color::Hex(0xf59542), Coat::Patched, Accessory::Bell},
    {"5", Color::Hex(0xd3d9ee), Color::Hex(0x99a1c6), Coat::Tabby, Accessory::Crown},
    {"6", Color::Hex(0xffb9d8), Color::Hex(0xf07fb4), Coat::Tabby, Accessory::Flower},
    {"7", Color::Hex(0x9fefd3), Color::Hex(0x4cc7a2), Coat::Tabby, Accessory::Sunglasses},
    {"8", Color::Hex(0xf7e3c6), Color::Hex(0xb0846a), Coat::Pointed, Accessory::Beret},
    {"9", Color::Hex(0x5c5680), Color::Hex(0xfff8f0), Coat::Tuxedo, Accessory::TopHat},
    {"10", Color::Hex(0xc7adff), Color::Hex(0x9572ee), Coat::Tabby, Accessory::WizardHat},
    {"11", Color::Hex(0xb4e4ff), Color::Hex(0x74bdf2), Coat::Plain, Accessory::Wings},
    {"12", Color::Hex(0xffdb5e), Color::Hex(0xe9a321), Coat::Tabby, Accessory::Cap},
    {"13", Color::Hex(0xc48c60), Color::Hex(0xfff8f0), Coat::Tuxedo, Accessory::ChefHat},
    {"14", Color::Hex(0xffe6cf), Color::Hex(0xff8f80), Coat::Patched, Accessory::PartyHat},
};

// The first cat's, for a name that has none.
constexpr const CatLook& FindCatLook(std::string_view name) {
    for (const CatLook& look : kCatLooks) {
        // The whole name must match: "1" does not find "10", and "01" finds nothing.
        if (look.name == name) return look;
    }
    return kCatLooks[0];
}

}  // namespace qv
