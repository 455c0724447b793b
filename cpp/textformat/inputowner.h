#pragma once
#include <string>
#include <vector>

// The program whose input a file of the keyword/object text format is, as the
// class words of its objects show it.
enum class InputOwner { kUnknown, kEngine, kCertificate, kCompliance };

// The class words that show an input to be that program's: classes of its
// definitions that no other program's definitions hold.
std::vector<std::string> MarkerClassWords(InputOwner owner);

// The owner that the first object of a class only one program reads shows;
// kUnknown when no object does, or when the file does not open as an input
// (the reading that follows names why).
InputOwner FirstObjectsOwner(const std::string &path);

// Ends the run of program `self` (exit code 1) before anything reads the
// input when its objects show it is another program's input, with a message
// that names the file, the object and the program that reads it. The
// certificate and compliance programs rewrite their log; the engine, which
// asks while it reads its command line, writes nothing.
void StopForOtherProgramsInput(const std::string &path, InputOwner self);
