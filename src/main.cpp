/*
 * Hands the command line to Launcher::Main, whose result becomes the exit code.
 */
#include "launch/Launcher.h"

int main(int argc, char** argv) { return Launcher::Main(argc, argv); }
