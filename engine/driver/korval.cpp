#include "korval.h"

KORVAL::KORVAL() : platform_(1) {}

int korval(int argc, char **argv) {
  KORVAL driver;
  return driver.Run(argc, argv);
}
