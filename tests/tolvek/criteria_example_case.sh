#!/usr/bin/env bash
# TOLVEK on the engine's compliance file of the example with its CHECK2
# section and building data: the checks run, the log ends with "OK", exit 0.
#   criteria_example_case.sh TOLVEK INSTALL_DIR SOURCE_DIR WORK_DIR
set -u
tolvek=$1
install=$2
source=$3
work=$4
rm -rf "$work"
mkdir -p "$work"
cd "$work" || exit 1
fail() {
  echo "FAIL: $*"
  exit 1
}
cp "$source/tests/e2e/golden/building1_tolvek.inp" example_tolvek.inp
grep -q '^"CHECK2"= CHECK2' example_tolvek.inp || fail "no CHECK2 section"
printf '%s\r\n%s\r\n%s\r\n' "$install/" "$work/example_tolvek.inp" "$work/" >TOLVEK.ini
"$tolvek" /I TOLVEK.ini >out.txt 2>&1
status=$?
[ "$status" -eq 0 ] || fail "exit code $status: $(tail -3 out.txt)"
[ "$(tr -d '\r' <TOLVEK.log | grep -v '^$' | tail -1)" = "OK" ] || fail "the log does not end with OK"
echo "ALL PASSED"
