/*
 * Runs the script named by the one argument, or standard input without one, and exits with failure
 * when a command has failed.
 */
#include "Script.h"

#include <fstream>
#include <iostream>

int main(int argc, char** argv)
{
    std::ifstream file;
    if (argc > 1) file.open(argv[1]);
    if (argc > 2 || file.fail()) {
        std::cerr << "usage: quillmarsh-drive [SCRIPT], where SCRIPT is a file that can be read\n";
        return EXIT_FAILURE;
    }
    Quillmarsh::Drive::GameDriver game;
    return Quillmarsh::Drive::RunScript(game, argc > 1 ? file : std::cin, std::cout) ? EXIT_SUCCESS : EXIT_FAILURE;
}
