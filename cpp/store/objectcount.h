#pragma once
#include <string>

// "At least <count> <class> needed": the store's finding for a class with
// fewer objects than its definitions ask, and the words of every program's
// stop for an input without its GENERAL or its run object.
std::string TooFewObjectsText(int count, const std::string &className);

// "ERROR: At least 1 <class> needed in <input>", a program's stop text.
std::string MissingObjectStopText(const std::string &className, const std::string &input);
