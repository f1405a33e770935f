/*
 * Entry point; returns whatever startup::Run gives as the process exit status.
 */
#include "startup/run.h"

int main(int argc, char* argv[])
{
    return startup::Run(argc, argv);
}
