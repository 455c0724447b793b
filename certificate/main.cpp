#include "platform/heap.h"
#include "qorgen.h"

// Every fatal stop ends the process with exit code 1 on its own; a completed
// run ends here with 0.
int main(int argc, char **argv) {
  PrepareHeap();
  qorgen::QORgen(argc, argv);
  return 0;
}
