#!/usr/bin/env bash
# Runs the certificate program on the certificate input file that the engine's
# certificate run of an example building wrote into build/run/ (run
# tools/run-example.sh first), and lists the files it wrote.
#
#   tools/run-certificate.sh [BUILDING]     (default: building1)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
building=${1:-building1}
install=$top/build/install
run=$top/build/run
input=$run/${building}_qor.inp
[ -f "$input" ] || { echo "No $input: run tools/run-example.sh $building first" >&2; exit 1; }
cd "$run"
before=$(ls -1)
# Ini file: installation directory, input file, log directory (plain prefixes).
printf '%s\r\n%s\r\n%s\r\n' "$install/" "$input" "$run/" > QORgen.ini
status=0
"$top/build/certificate/QORgen" /I QORgen.ini || status=$?
echo
echo "Exit code $status. Files the certificate program wrote in $run:"
comm -13 <(echo "$before") <(ls -1) | grep -v -x QORgen.ini || true
exit "$status"
