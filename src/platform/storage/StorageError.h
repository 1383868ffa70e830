#pragma once

#include <stdexcept>

namespace qv {

// The data folder cannot be used. The message is meant for the player.
class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A file of the store is there, but is not what the game wrote.
class DamagedFileError : public StorageError {
public:
    using StorageError::StorageError;
};

}  // namespace qv
