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
if [ ! -f "$input" ]; then
  # The engine writes the certificate input file only in a certificate run.
  epc=$(sed -n 's/^ *EPC-TYPE *= *\([^ $]*\).*/\1/p' "$run/$building.inp" 2>/dev/null | head -n 1 || true)
  if [ ! -f "$run/$building.inp" ]; then
    echo "No $input: run tools/run-example.sh $building first" >&2
  elif [ "$epc" != CERTIFICATE ]; then
    echo "No $input: $building.inp asks for no certificate run (EPC-TYPE ${epc:-NONE, the default})," \
      "so the engine wrote no certificate input file; EPC-TYPE = CERTIFICATE in its COMPLIANCE" \
      "object asks for one" >&2
  else
    echo "No $input: the engine's run of $building stopped before the certificate input file" \
      "(see $run/KORVALIE.log)" >&2
  fi
  exit 1
fi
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
