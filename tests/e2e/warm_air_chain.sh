#!/usr/bin/env bash
# The first example with its radiator system turned into a warm-air system
# of 3.5 W/(l/s) on a compliance run: the engine hands its fan power over on
# its CHECK2-HVAC object with the guide number of central ventilation with
# heating only (39, limit 1.5), and the compliance report shows 3.5 as this
# system's SFP beside the standard, while the columns it has no value for
# show "-".
#
#   warm_air_chain.sh KORVALIE TOLVEK INSTALL_DIR SOURCE_DIR WORK_DIR
source "$(dirname "$0")/chain_lib.sh" warm_air_chain "$1" "$2" "$3" "$4" "$5" building1
tolvek=$program

tr -d '\r' <"$source_dir/examples/building1.inp" |
  sed -e 's/^\( *EPC-TYPE *= *\).*/\1NONE/' -e 's/^\( *BR-TYPE *= *\).*/\1NEW-BUILDING/' |
  awk '/^"Radiator system" = HVAC-SYSTEM/ { warm = 1 }
    warm && /^   TYPE = / { print "   TYPE = Central heating with air distribution"; print "   SFP = 3.5"; next }
    warm && /^   \.\./ { warm = 0 }
    { print }' >warm_air.inp
grep -qx '   TYPE = Central heating with air distribution' warm_air.inp || fail "no warm-air system"

printf '%s\r\n%s\r\n%s\r\n' "$install/" "warm_air.inp" "" >KORVALIE.ini
"$korvalie" /I KORVALIE.ini >engine.txt 2>&1 || fail "the engine ended with $?"
[ -f warm_air_tolvek.inp ] || fail "no compliance input file"
handed=$(tr -d '\r' <warm_air_tolvek.inp | sed -n '/^"Radiator system" = CHECK2-HVAC$/,/^  \.\.$/p')
[ -n "$handed" ] || fail "the warm-air system has no CHECK2-HVAC"
grep -qx '  SFP-ACT  *= 3.5' <<<"$handed" || fail "no SFP-ACT of 3.5: $handed"
grep -qx '  HVACGUIDE-SFP  *= 39' <<<"$handed" || fail "no fan-power guide number 39: $handed"

printf '%s\r\n%s\r\n%s\r\n' "$install/" "warm_air_tolvek.inp" "" >TOLVEK.ini
"$tolvek" /I TOLVEK.ini >stdout.txt 2>stderr.txt
code=$?
[ "$code" -eq 0 ] || fail "exit code $code: $(tr -d '\r' <TOLVEK.log | tail -n 5)"
expect_sound_encrypted_pdf warm_air_tolvek.pdf
# The system's table: heating, cooling, radiant, SFP and HR columns.
pdftotext -layout warm_air_tolvek.pdf layout.txt
table=$(sed -n '/^ *1- Radiator system$/,/^ *Automatic monitoring/p' layout.txt)
grep -qE '^ *This system +0\.91 +- +- +3\.5 +- *$' <<<"$table" ||
  fail "the warm-air system does not show its SFP of 3.5: $table"
grep -qE '^ *Standard value +0\.91\* +N/A\*\* +N/A +1\.5\^ +N/A *$' <<<"$table" ||
  fail "the warm-air system's standards are not 1.5 for its SFP: $table"
echo "PASS: warm_air_chain"
