/*
 * Makes the host from the arguments, then answers standard input line by line until it ends.
 */
#include <iostream>

#include "hosts/headless/HeadlessHost.h"
#include "hosts/headless/commands/RunCommand.h"

int main(int argc, char** argv) {
    return qv::RunHost(argc, argv, [](const std::vector<std::string>& arguments) {
        qv::HeadlessHost host(qv::HeadlessOptions::Parse(arguments));
        // std::endl flushes, so a caller that awaits each reply before sending more is not left
        // hanging.
        for (std::string line; std::getline(std::cin, line);) std::cout << qv::RunCommand(host, line) << std::endl;
    });
}
