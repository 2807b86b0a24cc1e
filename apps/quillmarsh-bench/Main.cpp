/*
 * Passes "Bench" to `LaunchBesideTheGame` and exits with what it returns.
 */
#include "Scenes/Launch.h"

int main()
{
    return Quillmarsh::Scenes::LaunchBesideTheGame("Bench");
}
