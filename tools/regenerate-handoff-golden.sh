#!/usr/bin/env bash
# Rewrites the golden hand-off files of the example building
# (tests/e2e/golden/building1_qor.inp, building1_tolvek.inp and their key
# files) from a run of the current build, then checks them once more.
#
#   tools/regenerate-handoff-golden.sh [BUILD_DIR]     (default: build)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build}
cmake --build "$build" -j3 --target unit_tests KORVALIE
cd "$build/tests"
KORVAL_REGENERATE_GOLDEN=1 ctest -R 'HandoffExample\.' --output-on-failure
ctest -R 'HandoffExample\.' --output-on-failure
git -C "$top" status --short tests/e2e/golden
