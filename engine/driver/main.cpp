#include "korval.h"
#include "platform/heap.h"

// Every fatal stop ends the process with exit code 1 on its own; a completed
// run ends inside korval with 0.
int main(int argc, char **argv) {
  PrepareHeap();
  korval(argc, argv);
  return 0;
}
