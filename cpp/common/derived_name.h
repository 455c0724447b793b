#pragma once
#include <cstddef>
#include <string>

// The names of the files a program writes beside its input: the input name
// with its last four characters (its extension, such as ".inp") replaced by
// a suffix, whatever those characters are.

inline constexpr std::size_t kExtensionLength = 4;

// The name has four characters to replace.
inline bool HasExtension(const std::string &name) { return name.size() >= kExtensionLength; }

// What a name of fewer than four characters keeps: all of it, the suffix
// appended, or nothing, the suffix alone.
enum class ShortName { kKept, kDropped };

// The name with its last four characters replaced by the suffix.
std::string ReplacedExtension(const std::string &name, const std::string &suffix,
                              ShortName shortName);
