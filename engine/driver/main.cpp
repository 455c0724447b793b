#include "korval.h"
#include "platform/heap.h"

// The run ends the process itself: 0 when it completes, 1 on a fatal stop.
int main(int argc, char **argv) {
  PrepareHeap();
  korval(argc, argv);
}
