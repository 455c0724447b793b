#pragma once
#include <string>

// Store mode of the developer dump: reads the input file into an object store
// with its definitions file, as the programs do (checks, defaults, listing
// ".bdl" and error file ".err" beside the input), then prints the seal verdict
// and digest of the definitions file and every object with its keyword values.
// The run log goes to the input's name with "_inpdump.log" in place of its
// extension. Input errors end the program with exit code 1 after the listing.
int DumpStore(const std::string &definitions, const std::string &input);
