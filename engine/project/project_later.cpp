// Project operations of the later passes: comparison buildings, regulation
// results, hand-off files and result files. Each stays empty until
// its pass is written.
#include "PROJECT.h"
#include "code_ids.h"
#include "valuetext.h"
