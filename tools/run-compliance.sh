#!/usr/bin/env bash
# The compliance run of an example building: the engine writes its compliance
# input file "_tolvek.inp" with the key file beside it, then the compliance
# program TOLVEK reads it, both with the sample installation of the build
# tree, in build/run-compliance/.
#
#   tools/run-compliance.sh [BUILDING]     (default: building1)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
building=${1:-building1}
install=$top/build/install
run=$top/build/run-compliance
rm -rf "$run"
mkdir -p "$run"
# The example as a compliance run of a new building.
sed -e 's/^\( *EPC-TYPE *= *\).*/\1NONE/' -e 's/^\( *BR-TYPE *= *\).*/\1NEW-BUILDING/' \
  "$top/examples/$building.inp" >"$run/$building.inp"
cd "$run"
# Ini files: installation directory, input file, log directory (plain prefixes).
printf '%s\r\n%s\r\n%s\r\n' "$install/" "$run/$building.inp" "$run/" >KORVALIE.ini
"$top/build/engine/KORVALIE" /I KORVALIE.ini
printf '%s\r\n%s\r\n%s\r\n' "$install/" "$run/${building}_tolvek.inp" "$run/" >TOLVEK.ini
status=0
"$top/build/compliance/TOLVEK" /I TOLVEK.ini || status=$?
echo
echo "Exit code $status. Files written in $run:"
ls -1 "$run" | grep -v -x -e "$building.inp" -e KORVALIE.ini -e TOLVEK.ini
exit "$status"
