/*
 * Drives the game as a child process, with one line out for each command and one line back.
 * `folder_` outlives each process, so a relaunch finds the saved data.
 */
#include "support/Playtest.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace qv {

Playtest::Playtest(const GameSetup& setup) { Relaunch(setup); }

Playtest::~Playtest() { Quit(); }

Reply Playtest::Try(const std::string& command) {
    if (!process_) throw std::logic_error("The game is not running");
    process_->WriteLine(command);
    if (const auto line = process_->ReadLine()) return Reply::Parse(*line);

    const int status = process_->Finish().status;
    // Already finished, so the destructor's `Quit` must not finish it again.
    process_.reset();
    throw std::runtime_error("The game ended with status " + std::to_string(status) + " at `" + command + "`");
}

void Playtest::Relaunch(const GameSetup& setup) {
    Quit();
    auto command = setup.Arguments(folder_);
    command.insert(command.begin(), Process::Program("playtest"));
    process_.emplace(command);
}

void Playtest::Quit() {
    if (!process_) return;
    // Expects instead of throwing, because the destructor comes through here.
    EXPECT_EQ(process_->Finish().status, 0) << "The game did not quit cleanly";
    process_.reset();
}

}  // namespace qv
