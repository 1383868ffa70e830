#pragma once

#include <functional>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace qv {

// The options that every host takes.
struct HostOptions {
    std::string dataFolder;
    std::string settingsFile;  // If empty, the data folder's own, should it have one.
};

// Declares the shared options beside the host's own and reads the arguments. Throws Exit for --help, --version and
// mistakes.
void ParseCommandLine(CLI::App& app, HostOptions& options, std::vector<std::string> arguments);

// Ends the program early. With status 0 the message is what was asked for; otherwise it says what is wrong.
struct Exit {
    static constexpr int kFailure = 1;
    static constexpr int kBadInput = 2;

    int status;
    std::string message;
};

// Runs a host with the program's arguments, and turns whatever stops it into one line and an exit status.
int RunHost(int argc, char** argv, const std::function<void(const std::vector<std::string>&)>& host);

}  // namespace qv
