#include "tm_bridge.h"
