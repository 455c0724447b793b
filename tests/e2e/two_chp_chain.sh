#!/usr/bin/env bash
# The second example with a second CHP unit on a compliance run: the unit
# that saves no primary energy adds no renewable energy (its item is 0, not
# negative), and the compliance program accepts its own engine's file (exit
# code 0, no keyword out of range).
#
#   two_chp_chain.sh KORVALIE TOLVEK INSTALL_DIR SOURCE_DIR WORK_DIR
source "$(dirname "$0")/chain_lib.sh" two_chp_chain "$1" "$2" "$3" "$4" "$5" building2
tolvek=$program

# The second unit follows the first, with the same shares of space heating and
# hot water but a heat-to-power ratio of 3: its displaced electricity no longer
# makes up for the fuel it burns (credit 1.1 / 0.9 + 1.753 / 3 - 1.1 / 0.5 < 0).
# CHP-POS names it, the unit that takes the fuel.
awk '{ print }
  /^"Gas CHP" = CCHP-GENERATOR/ { unit = 1 }
  unit && /^   \.\./ {
    print "\"Second gas CHP\" = CCHP-GENERATOR"
    print "   FUEL-TYPE = Natural Gas"
    print "   HEAT-SEER = 0.5"
    print "   HEAT-POWER-RATIO = 3"
    print "   BUILD-CHP-SHEAT = 0.4"
    print "   BUILD-CHP-DHEAT = 0.5"
    print "   .."
    unit = 0
  }' "$source_dir/examples/building2.inp" |
  sed -e 's/^\( *EPC-TYPE *= *\).*/\1NONE/' -e 's/^\( *BR-TYPE *= *\).*/\1NEW-BUILDING/' >two_chp.inp
[ "$(grep -c '= CCHP-GENERATOR' two_chp.inp)" -eq 2 ] || fail "the input has not two CHP units"

printf '%s\r\n%s\r\n%s\r\n' "$install/" "two_chp.inp" "" >KORVALIE.ini
"$korvalie" /I KORVALIE.ini >engine.txt 2>&1 || fail "the engine ended with $?"
[ -f two_chp_tolvek.inp ] || fail "no compliance input file"
items=$(tr -d '\r' <two_chp_tolvek.inp | grep '^ *RER-ITEMS-KWH *=') || fail "no RER-ITEMS-KWH"
grep -q -- '-[0-9]' <<<"$items" && fail "a negative renewable item: $items"
# The seventh of the ten values is the CHP item.
chp=$(sed 's/^[^{]*{ *//; s/ *}.*$//' <<<"$items" | cut -d, -f7 | tr -d ' ')
[ "$chp" = "0" ] || fail "the CHP item is \"$chp\", not 0: $items"

printf '%s\r\n%s\r\n%s\r\n' "$install/" "two_chp_tolvek.inp" "" >TOLVEK.ini
"$tolvek" /I TOLVEK.ini >stdout.txt 2>stderr.txt
code=$?
[ "$code" -eq 0 ] || fail "exit code $code: $(tr -d '\r' <TOLVEK.log | tail -n 5)"
grep -qi 'out of range' TOLVEK.log stdout.txt && fail "a keyword out of range"
[ -f two_chp_tolvek.pdf ] || fail "no compliance report"
echo "PASS: two_chp_chain"
