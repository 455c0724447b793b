/*
 * Builds the stop text around the finding text, so that both share one wording.
 */
#include "objectcount.h"

std::string TooFewObjectsText(const int count, const std::string &className) {
  return "At least " + std::to_string(count) + " " + className + " needed";
}

std::string MissingObjectStopText(const std::string &className, const std::string &input) {
  return "ERROR: " + TooFewObjectsText(1, className) + " in " + input;
}
