#!/usr/bin/env bash
# The engine's compliance run of the example, then TOLVEK on its "_tolvek.inp":
# the file is validated with the engine's word and its stamps match, and a
# byte changed in it makes it unvalidated.
#   example_case.sh KORVALIE TOLVEK INSTALL_DIR SOURCE_DIR WORK_DIR
set -u
korvalie=$1
tolvek=$2
install=$3
source=$4
work=$5
rm -rf "$work"
mkdir -p "$work"
cd "$work" || exit 1
fail() {
  echo "FAIL: $*"
  exit 1
}
sed -e 's/^\( *EPC-TYPE *= *\).*/\1NONE/' -e 's/^\( *BR-TYPE *= *\).*/\1NEW-BUILDING/' \
  "$source/examples/building1.inp" >building1.inp
printf '%s\r\n%s\r\n%s\r\n' "$install/" "$work/building1.inp" "$work/" >KORVALIE.ini
"$korvalie" /I KORVALIE.ini >/dev/null 2>&1 || fail "the engine's compliance run failed"
[ -e building1_tolvek.inp ] || fail "no compliance input file"
printf '%s\r\n%s\r\n%s\r\n' "$install/" "$work/building1_tolvek.inp" "$work/" >TOLVEK.ini

"$tolvek" /I TOLVEK.ini >out.txt 2>&1
tr -d '\r' <TOLVEK.log | grep -qxF "Input file validated? YES, Input file from: KORVALIE" ||
  fail "the engine's file is not validated"
tr -d '\r' <TOLVEK.log | grep -qF "investigative" && fail "the stamps differ"

# One byte of a comment line changed: not validated, the stamps still match.
sed -i '2s/Compliance/compliance/' building1_tolvek.inp
"$tolvek" /I TOLVEK.ini >out2.txt 2>&1
tr -d '\r' <TOLVEK.log | grep -qxF "Input file validated? NO" || fail "a changed file is validated"
tr -d '\r' <TOLVEK.log | grep -qF "investigative" && fail "the stamps differ after a comment change"
echo "ALL PASSED"
