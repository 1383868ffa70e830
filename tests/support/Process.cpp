/*
 * Starts a program with one end of a socket pair as its input and output, and keeps the other end.
 * What arrives is gathered in `received_`, from which `ReadLine` cuts lines and `Finish` takes the
 * rest. `id_` is 0 once the child has been waited for.
 */
#include "support/Process.h"

#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <stdexcept>
#include <utility>

namespace qv {
namespace {

[[noreturn]] void Become(const std::vector<char*>& arguments, int socket, Process::Errors errors) {
    // Has the kernel kill the child if the test dies first.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The copies stay open in the new program, while the socket itself closes on exec.
    dup2(socket, STDIN_FILENO);
    dup2(socket, STDOUT_FILENO);
    if (errors == Process::Errors::WithOutput) dup2(socket, STDERR_FILENO);
    execvp(arguments[0], arguments.data());
    // Reached only if the program could not be started. `_exit` skips the cleanup that belongs to
    // the test.
    _exit(127);
}

}  // namespace

// A socket serves as both pipes, and writing to it after a crash raises no signal in the test.
Process::Process(const std::vector<std::string>& command, Errors errors) {
    // Prepared before the fork, so the child need not allocate. The pointers refer to the strings
    // in `command`.
    std::vector<char*> arguments;
    for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);

    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0 || (id_ = fork()) < 0) {
        throw std::runtime_error("Cannot start " + command[0]);
    }
    if (id_ == 0) Become(arguments, ends[1], errors);
    // With this copy left open, reading would not end when the child closes its output.
    close(ends[1]);
    socket_ = ends[0];
}

Process::~Process() {
    if (id_ != 0) {
        Signal(SIGKILL);
        // Collects the killed child, which would otherwise remain as a zombie.
        waitpid(id_, nullptr, 0);
    }
    close(socket_);
}

Process::Result Process::Run(const std::vector<std::string>& command) {
    return Process(command, Errors::WithOutput).Finish();
}

std::string Process::Program(const std::string& name) {
    // Looks beside the test's own executable.
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

void Process::WriteLine(const std::string& line) { send(socket_, (line + '\n').data(), line.size() + 1, MSG_NOSIGNAL); }

std::optional<std::string> Process::ReadLine() {
    while (received_.find('\n') == std::string::npos) {
        if (!Receive()) return std::nullopt;
    }
    std::string line = received_.substr(0, received_.find('\n'));
    // Later text is kept: "ok\nne" gives "ok" and leaves "ne" for the next call.
    received_.erase(0, line.size() + 1);
    return line;
}

void Process::Signal(int signal) {
    // An id of 0 would send the signal to the test's whole process group.
    if (id_ != 0) kill(id_, signal);
}

Process::Result Process::Finish() {
    if (id_ == 0) throw std::logic_error("The process has already finished");
    // Closes one direction only: the child sees the end of its input, and its output can still be
    // read. Reading to the end before waiting keeps a child with much to say from blocking on a
    // full socket.
    shutdown(socket_, SHUT_WR);
    while (Receive()) continue;
    int status = 0;
    waitpid(std::exchange(id_, 0), &status, 0);
    // A child ended by signal 9 gives 137.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), std::move(received_)};
}

bool Process::Receive() {
    char block[16384];
    const ssize_t size = read(socket_, block, sizeof block);
    if (size > 0) received_.append(block, size);
    // Both the end of the output and an error count as the end.
    return size > 0;
}

}  // namespace qv
