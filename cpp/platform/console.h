#pragma once
#include <string>

// Holds the console until Enter is pressed, only when standard input is a
// terminal; it never starts a shell.
void ConsolePause();

// The current working directory (empty when it cannot be read).
std::string CurrentDirectory();
