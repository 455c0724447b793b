#!/usr/bin/env bash
# No text file that the programs wrote in the test suite's work folders
# holds "nan" or "inf" as a number (how C++ prints a number that is not
# finite), a value of its own between blanks, commas, "=" or brackets.
#
#   finite_outputs_check.sh WORK_DIR...
set -u
found=$(mktemp)
trap 'rm -f "$found"' EXIT
for work in "$@"; do
  [ -d "$work" ] || continue
  # The files the three programs write as text: hand-off and generated
  # inputs, result files, listings, error files, logs and pages.
  find "$work" -type f \( -name '*_tolvek.inp' -o -name '*_qor.inp' -o -name '*_not*.inp' \
    -o -name '*_ref*.inp' -o -name '*.sim' -o -name '*.csv' -o -name '*.hws' -o -name '*.ovh' \
    -o -name '*.rer' -o -name '*.htm' -o -name '*.xml' -o -name '*.err' -o -name '*.log' \) \
    -print0 | xargs -0 -r grep -IiHnE '(^|[[:space:],=({;])[-+]?(nan|inf|infinity)([[:space:],)};]|$)' \
    >>"$found" 2>/dev/null
done
if [ -s "$found" ]; then
  echo "FAIL: outputs holding a number that is not finite:"
  head -n 20 "$found"
  exit 1
fi
echo "PASS: finite_outputs"
