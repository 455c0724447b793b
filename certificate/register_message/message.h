#pragma once
#include <string>

namespace qorgen {

// Every line of the file, each ended by one LF, whether the file ends its
// lines with CR LF or LF; a last line without a line end gains one. A file
// that cannot be read gives an empty text.
std::string MessageText(const std::string &path);

// Verifies a register message against its closing keyed digest and logs the
// version and the verdict. A file that cannot be opened ends the program.
bool XMLcheck(const std::string &messageFile);
// Writes the certificate input embedded in a message and tidies it. False,
// with the reason in `why`, when no input could be extracted or written.
bool XMLProcess(const std::string &messageFile, const std::string &inputFile, std::string &why);
// Cuts the file after its last "..", then rewrites it with CR LF line ends
// and one closing line end. False when it cannot be rewritten.
bool inpclean(const std::string &path);

} // namespace qorgen
