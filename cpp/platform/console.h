#pragma once
#include <string>

// Holds the console until Enter is pressed, only when standard input is a
// terminal; it never starts a shell.
void ConsolePause();

// The current working directory (empty when it cannot be read).
std::string CurrentDirectory();

// Writes the text to standard output. Progress marks (a text of '.' and '+'
// only) are held while the console's last write is less than 50 ms old, so
// that a burst of marks is one write; any other text goes out at once, with
// the marks held before it.
void WriteConsole(const std::string &text);
