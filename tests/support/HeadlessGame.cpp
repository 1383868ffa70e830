/*
 * Hosts the game within the test's process and passes commands straight to it.
 */
#include "support/HeadlessGame.h"

#include "hosts/headless/HeadlessHost.h"
#include "hosts/headless/commands/RunCommand.h"

namespace qv {

HeadlessGame::HeadlessGame(const GameSetup& setup)
    : host_(std::make_unique<HeadlessHost>(HeadlessOptions::Parse(setup.Arguments(folder_)))) {}

// Defined here because `unique_ptr` needs the complete `HeadlessHost`, which the header only
// declares.
HeadlessGame::~HeadlessGame() = default;

Reply HeadlessGame::Try(const std::string& command) { return Reply::Parse(RunCommand(*host_, command)); }

}  // namespace qv
