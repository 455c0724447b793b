#!/usr/bin/env bash
# Runs the engine on an example building with the sample installation of the
# build tree, in build/run/, and lists the files the run wrote.
#
#   tools/run-example.sh [BUILDING]     (default: building1)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
building=${1:-building1}
install=$top/build/install
run=$top/build/run
rm -rf "$run"
mkdir -p "$run"
cp "$top/examples/$building.inp" "$run/"
cd "$run"
# Ini file: installation directory, input file, log directory (plain prefixes).
printf '%s\r\n%s\r\n%s\r\n' "$install/" "$run/$building.inp" "$run/" > KORVALIE.ini
status=0
"$top/build/engine/KORVALIE" /I KORVALIE.ini || status=$?
echo
echo "Exit code $status. Files written in $run:"
ls -1 "$run" | grep -v -x -e "$building.inp" -e KORVALIE.ini
exit "$status"
