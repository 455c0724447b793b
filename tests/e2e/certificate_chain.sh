#!/usr/bin/env bash
# The chain of the two programs on an example building: the engine's
# certificate run, then the certificate program on the certificate input file
# it wrote; the certificate program's log matches its golden file with the
# date masked.
#
#   certificate_chain.sh KORVALIE QORGEN INSTALL_DIR SOURCE_DIR WORK_DIR EXAMPLE EXPECTED_CODE
set -u
korvalie=$1
qorgen=$2
install=$3
source_dir=$4
work=$5
example=$6
expected=$7
dir=$work/certificate_chain_$example
rm -rf "$dir" && mkdir -p "$dir" && cd "$dir" || exit 1
unset KORVALIE_SETTINGS
fail() { echo "FAIL: $*"; exit 1; }

cp "$source_dir/examples/$example.inp" .
printf '%s\r\n%s\r\n%s\r\n' "$install/" "$example.inp" "" >KORVALIE.ini
"$korvalie" /I KORVALIE.ini >engine.txt 2>&1 || fail "the engine ended with $?"
[ -f "${example}_qor.inp" ] || fail "no certificate input file"

printf '%s\r\n%s\r\n%s\r\n' "$install/" "${example}_qor.inp" "" >QORgen.ini
"$qorgen" /I QORgen.ini >stdout.txt 2>stderr.txt
code=$?
[ "$code" -eq "$expected" ] || fail "exit code $code, expected $expected"
tr -d '\r' <QORgen.log |
  sed 's/^Running QOR generator QORgen v5.6.a.0 on: .*/Running QOR generator QORgen v5.6.a.0 on: <date>/' \
    >masked.log
diff -u "$source_dir/tests/e2e/golden/${example}_QORgen.log" masked.log >log.diff ||
  { head -n 40 log.diff; fail "the log differs from golden/${example}_QORgen.log"; }
echo "PASS: certificate_chain $example"
