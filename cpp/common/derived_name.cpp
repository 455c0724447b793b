/*
 * Builds an output file's name from the input's, so that "case.inp" with the suffix ".log" gives
 * "case.log".
 */
#include "derived_name.h"

std::string ReplacedExtension(const std::string &name, const std::string &suffix,
                              const ShortName shortName) {
  if (!HasExtension(name))
    return shortName == ShortName::kKept ? name + suffix : suffix;
  return name.substr(0, name.size() - kExtensionLength) + suffix;
}
