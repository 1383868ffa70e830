#pragma once

#include <functional>
#include <string>

// Loads the game's JSON data. A `Parser` takes a file's text, and throws `JsonError` if it is of no use.
namespace qv::ConfigLoader {

using Parser = std::function<void(const std::string& text)>;

// Loads a table by address. If that or the parser fails, the parser gets the table's built-in copy instead.
void Load(const std::string& name, Parser parse);

// A built-in file, at once. There is nothing to fall back on, so a fault stops the game with the file's name.
void LoadBuiltIn(const std::string& address, const Parser& parse);

}  // namespace qv::ConfigLoader
