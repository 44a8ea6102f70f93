/*
 * Hands the arguments, without the program name, to RunCommandLine and returns its code.
 */
#include <iostream>
#include <string>
#include <vector>

#include "app/command_line.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return app::RunCommandLine(args, std::cout, std::cerr);
}
