#pragma once

namespace qv::Stored {

// Forgets each stored number that the game cannot have written, so that it reads as its default. The rest of the game
// can then add to a counter, or look something up by it, without asking whether the save was damaged.
void ForgetImpossibleNumbers();

}  // namespace qv::Stored
