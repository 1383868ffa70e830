#pragma once

#include <optional>
#include <string>
#include <vector>

namespace qv {

// A child process with its standard input and output on a line to the test. It never outlives the test.
class Process {
public:
    struct Result {
        int status;
        std::string output;
    };
    enum class Errors { ToTestLog, WithOutput };

    // The program is looked for on the PATH; start with `env` to change its environment.
    explicit Process(const std::vector<std::string>& command, Errors errors = Errors::ToTestLog);
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    // Runs a command with no input to its end. The output includes what it wrote to standard error.
    static Result Run(const std::vector<std::string>& command);
    // The path of one of the project's programs.
    static std::string Program(const std::string& name);

    void WriteLine(const std::string& line);
    // Empty once the process has closed its output.
    std::optional<std::string> ReadLine();
    void Signal(int signal);

    // Ends the input and waits. The status is 128 plus the signal's number if one ended the process.
    Result Finish();

private:
    bool Receive();

    int id_ = 0;
    int socket_ = -1;
    std::string received_;
};

}  // namespace qv
