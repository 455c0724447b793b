#!/usr/bin/env bash
# The include graph check fails on a planted arrow: in a copy of the source
# folders, each include below, added to a source file, makes the check name
# its rule and the components involved; the untouched copy passes.
#   include_graph_plants_check.sh SOURCE_DIR
source_dir=$(cd "$1" && pwd) || exit 2
# shellcheck source=plant_support.sh
. "$source_dir/tests/plant_support.sh"
plant_copy "$source_dir" cpp cpp-KORVALobjects engine
check() { python3 "$source_dir/tests/include_graph_check.py" "$copy" 2>&1; }
failures=0
untouched_passes
# rule words | a name the failure shows | file | planted include
plants=(
  'a circle of includes in cpp/|cpp/store/ruvo -> |cpp/common/runlog.cpp|#include "store/ruvo.h"'
  'a circle of includes in cpp/|cpp/common/fatal -> |cpp/common/fatal.cpp|#include "../store/ruvo.h"'
  'a record includes the engine|"project/PROJECT.h"|cpp-KORVALobjects/hvac/hvac.h|#include "project/PROJECT.h"'
  'the bottom layer includes from above|(cpp/common/runlog.h)|cpp/platform/clock.cpp|#include "common/runlog.h"'
  'the bottom layer includes from above|(cpp/platform/clock.h)|cpp/files/nativepath.cpp|#include "platform/clock.h"'
  'the bottom layer includes from above|(cpp/store/ruvo.h)|cpp/files/textfile.h|#include "../store/ruvo.h"'
)
for entry in "${plants[@]}"; do
  IFS='|' read -r rule shown file line <<<"$entry"
  planted_fails "$copy/$file" "$line" "$rule" "$shown"
done
[ "$failures" -eq 0 ] && echo "every planted arrow fails the include graph check"
exit "$failures"
