#!/usr/bin/env bash
# The chain of the two programs on an example building: the engine's
# compliance run, then the compliance program on the compliance input file it
# wrote; the compliance program's log matches its golden file with the date
# masked.
#
#   compliance_chain.sh KORVALIE TOLVEK INSTALL_DIR SOURCE_DIR WORK_DIR EXAMPLE EXPECTED_CODE
source "$(dirname "$0")/chain_lib.sh" compliance_chain "$@"
tolvek=$program

sed -e 's/^\( *EPC-TYPE *= *\).*/\1NONE/' -e 's/^\( *BR-TYPE *= *\).*/\1NEW-BUILDING/' \
  "$source_dir/examples/$example.inp" >"$example.inp"
printf '%s\r\n%s\r\n%s\r\n' "$install/" "$example.inp" "" >KORVALIE.ini
"$korvalie" /I KORVALIE.ini >engine.txt 2>&1 || fail "the engine ended with $?"
[ -f "${example}_tolvek.inp" ] || fail "no compliance input file"
if [ "$example" = building1 ]; then
  # The radiator system heats the 250 m2 slab and roof: both take part in the
  # envelope averages (the roof's construction is 0.2 W/m2K), and the system
  # has its services check.
  handed=$(tr -d '\r' <"${example}_tolvek.inp")
  grep -qx '  ROOF-U-AVE *= 0.2' <<<"$handed" || fail "ROOF-U-AVE is not the roof's 0.2"
  grep -qx '  FLOOR-U-AVE *= 0' <<<"$handed" && fail "FLOOR-U-AVE is 0 with a ground floor slab"
  grep -qx '  FLOOR-U-AVE *= 0\.[0-9]*' <<<"$handed" || fail "no FLOOR-U-AVE of the slab"
  grep -q 'No heat loss floors\|No heat loss roofs' <<<"$handed" && fail "the slab or roof is left out"
  grep -qx '"Radiator system" = CHECK2-HVAC' <<<"$handed" || fail "the radiator system has no CHECK2-HVAC"
fi

printf '%s\r\n%s\r\n%s\r\n' "$install/" "${example}_tolvek.inp" "" >TOLVEK.ini
"$tolvek" /I TOLVEK.ini >stdout.txt 2>stderr.txt
code=$?
[ "$code" -eq "$expected" ] || fail "exit code $code, expected $expected"
tr -d '\r' <TOLVEK.log | sed 's/ on: .*/ on: <date>/' >masked.log
diff -u "$source_dir/tests/e2e/golden/${example}_TOLVEK.log" masked.log >log.diff ||
  { head -n 40 log.diff; fail "the log differs from golden/${example}_TOLVEK.log"; }
echo "PASS: compliance_chain $example"
