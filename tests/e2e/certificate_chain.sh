#!/usr/bin/env bash
# The chain of the two programs on an example building: the engine's
# certificate run, then the certificate program on the certificate input file
# it wrote; the certificate program's log matches its golden file with the
# date masked.
#
#   certificate_chain.sh KORVALIE QORGEN INSTALL_DIR SOURCE_DIR WORK_DIR EXAMPLE EXPECTED_CODE
source "$(dirname "$0")/chain_lib.sh" certificate_chain "$@"
qorgen=$program

certificate_run
"$qorgen" /I QORgen.ini >stdout.txt 2>stderr.txt
code=$?
[ "$code" -eq "$expected" ] || fail "exit code $code, expected $expected"
tr -d '\r' <QORgen.log |
  sed 's/^Running QOR generator QORgen v5.6.a.0 on: .*/Running QOR generator QORgen v5.6.a.0 on: <date>/' \
    >masked.log
diff -u "$source_dir/tests/e2e/golden/${example}_QORgen.log" masked.log >log.diff ||
  { head -n 40 log.diff; fail "the log differs from golden/${example}_QORgen.log"; }
if [ "$expected" -eq 0 ]; then
  # The address lines the engine hands on, joined in one quoted cell.
  address=$(sed -n 's/^ *B-ADDRESS-\([0-3]\) *= *"\(.*\)"\r\?$/\2/p' "$example.inp" |
    paste -sd '|' | sed 's/|/, /g')
  [ -n "$address" ] || fail "the example has no address lines"
  tr -d '\r' <"${example}_qor.csv" | grep -qxF "Building Address:,\"$address\"" ||
    fail "the results CSV has no address row \"$address\""
fi
echo "PASS: certificate_chain $example"
