#include "korval.h"
#include "platform/programend.h"

KORVAL::KORVAL() : platform_(1) {}

void korval(int argc, char **argv) {
  KORVAL driver;
  driver.Run(argc, argv);
  // Every file of the run is closed and committed: the run ends here, with
  // its projects and libraries left to the system rather than torn down.
  EndCompletedRun(0);
}
