#include "platform/heap.h"
#include "qorgen.h"

// The run ends the process itself: 0 when it completes, 1 on a fatal stop.
int main(int argc, char **argv) {
  PrepareHeap();
  qorgen::QORgen(argc, argv);
}
