// Project operations of the later passes: comparison buildings, regulation
// results, hand-off files and result files. Each stays empty until
// its pass is written.
#include "PROJECT.h"
#include "records/code_ids.h"
#include "store/valuetext.h"
