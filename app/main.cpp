/*
 * Hands the command line to strovic::runProgram, whose result becomes the process exit status.
 */
#include "program.h"

int main(int argc, char *argv[])
{
    return strovic::runProgram(argc, argv);
}
