/*
 * Returns 1 when the program fails to start, else exec's result.
 */
#include "app/Program.h"

int main(int argc, char **argv)
{
    UserInterface::Program program(argc, argv);
    if (!program.start())
        return 1;
    return program.exec();
}
