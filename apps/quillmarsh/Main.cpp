/*
 * Launches "Beach" with the first command-line argument, or an empty string without one.
 */
#include "Scenes/Launch.h"

int main(int argc, char** argv)
{
    return Quillmarsh::Scenes::Launch("Beach", argc > 1 ? argv[1] : "");
}
