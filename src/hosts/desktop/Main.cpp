/*
 * Parses the arguments, then builds the host and plays, all within RunHost.
 */
#include "hosts/desktop/DesktopHost.h"
#include "hosts/desktop/DesktopOptions.h"

int main(int argc, char** argv) {
    return qv::RunHost(argc, argv, [](const std::vector<std::string>& arguments) {
        qv::DesktopHost(qv::ParseDesktopOptions(arguments)).Run();
    });
}
