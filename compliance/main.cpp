#include "platform/heap.h"
#include "tolvek.h"

// The run ends the process itself: 0 when it completes, each stop with its own code.
int main(int argc, char **argv) {
  PrepareHeap();
  tolvek::tolvek(argc, argv);
}
