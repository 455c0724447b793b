#pragma once
#include <string>

namespace qorgen {

// The text with each of \ / : * ? " < > | replaced by "_"; same length.
std::string name_clean(const std::string &text);

// The input's directory and the "\\" join: the path up to its last backslash
// or slash, then "\\". A bare file name lies in the current directory, so
// the message goes beside it: no directory part.
std::string message_directory(const std::string &input);

// base + ext, else base + "_v1" + ext, "_v2" ... : the first that names no
// directory entry. An entry that cannot be read still counts, so a lodged
// message is never replaced.
std::string file_name_version(const std::string &base, const std::string &ext);

} // namespace qorgen
