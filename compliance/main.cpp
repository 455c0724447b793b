#include "platform/heap.h"
#include "tolvek.h"

// Every stop ends the process with its own exit code; a completed run ends here with 0.
int main(int argc, char **argv) {
  PrepareHeap();
  tolvek::tolvek(argc, argv);
  return 0;
}
