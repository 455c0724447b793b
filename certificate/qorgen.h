#pragma once

namespace qorgen {

// The certificate program: command line, ini file and the run's road.
// Returns 0 at the end of a run; every failure ends the process with code 1.
int QORgen(int argc, char **argv);

} // namespace qorgen
