#!/usr/bin/env bash
# The second example with a second CHP unit, a biomass unit of heat-to-power
# ratio 3, on a compliance run: the unit burns more primary energy than it
# displaces, so its renewable item is the signed balance of the renewable
# energy ratio, negative, and the ratio is lower than without it; the
# compliance program accepts its own engine's file (exit code 0, no keyword
# out of range) and its report shows the negative figure.
#
#   two_chp_chain.sh KORVALIE TOLVEK INSTALL_DIR SOURCE_DIR WORK_DIR
source "$(dirname "$0")/chain_lib.sh" two_chp_chain "$1" "$2" "$3" "$4" "$5" building2
tolvek=$program

# The second unit follows the first, with the same shares of space heating and
# hot water. CHP-POS names it, the unit that takes the fuel.
awk '{ print }
  /^"Gas CHP" = CCHP-GENERATOR/ { unit = 1 }
  unit && /^   \.\./ {
    print "\"Biomass CHP\" = CCHP-GENERATOR"
    print "   FUEL-TYPE = Biomass"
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
handed=$(tr -d '\r' <two_chp_tolvek.inp)
items=$(grep '^ *RER-ITEMS-KWH *=' <<<"$handed" | sed 's/^[^{]*{ *//; s/ *}.*$//' | tr -d ' ') ||
  fail "no RER-ITEMS-KWH"
# The actual building's audit (the first BUILDING-DATA object): its floor area
# and the CHP electricity per m2, which only the unit that takes the fuel makes.
audit() {
  awk -v k="$1" '/= BUILDING-DATA$/ { n++ } n == 1 && $1 == k { print $3; exit }
    n == 1 && /^  \.\.$/ { exit }' <<<"$handed"
}
area=$(audit AREA)
chp_per_m2=$(audit KWH/M2-CHP)
ratio=$(awk '$1 == "RER" { print $3; exit }' <<<"$handed")
[ -n "$area" ] && [ -n "$chp_per_m2" ] && [ -n "$ratio" ] || fail "no AREA, KWH/M2-CHP or RER"

# The CHP item worked from the method with the sample library values:
# dRER_PRIM_IR_CHP x (P(1) / dRER_IR_CHP + P(11) / R - P(1) / E) x Q, with the
# unit's heat Q = E x its fuel = R x its electricity (no trigeneration), P(1)
# 1.1, P(11) 1.753, dRER_IR_CHP 0.9 and dRER_PRIM_IR_CHP 1. The ratio is the
# nine items over the denominator, to two decimals.
awk -v items="$items" -v area="$area" -v perm2="$chp_per_m2" -v ratio="$ratio" 'BEGIN {
  n = split(items, v, ",")
  if (n != 10) { print "FAIL: " n " renewable items: " items; exit 1 }
  E = 0.5; R = 3
  expected = 1 * (1.1 / 0.9 + 1.753 / R - 1.1 / E) * R * perm2 * area
  if (expected >= 0) { print "FAIL: the worked item " expected " is not negative"; exit 1 }
  if (v[7] >= 0) { print "FAIL: the CHP item " v[7] " is not negative: " items; exit 1 }
  if ((v[7] - expected) / expected > 1e-4 || (expected - v[7]) / expected > 1e-4) {
    print "FAIL: the CHP item " v[7] ", worked " expected; exit 1 }
  num = 0
  for (i = 1; i <= 9; i++) num += v[i]
  worked = int(num / v[10] * 100 + 0.5) / 100
  without = int((num - v[7]) / v[10] * 100 + 0.5) / 100
  if (worked != ratio + 0) { print "FAIL: RER " ratio ", worked " worked; exit 1 }
  if (!(worked < without)) { print "FAIL: RER " worked " is not below " without " without the item"; exit 1 }
}' || fail "the signed CHP item"

printf '%s\r\n%s\r\n%s\r\n' "$install/" "two_chp_tolvek.inp" "" >TOLVEK.ini
"$tolvek" /I TOLVEK.ini >stdout.txt 2>stderr.txt
code=$?
[ "$code" -eq 0 ] || fail "exit code $code: $(tr -d '\r' <TOLVEK.log | tail -n 5)"
grep -qi 'out of range' TOLVEK.log stdout.txt && fail "a keyword out of range"
[ -f two_chp_tolvek.pdf ] || fail "no compliance report"
# The report's CHP row shows the negative figure, to one decimal.
shown=$(awk -v items="$items" 'BEGIN { split(items, v, ","); x = v[7] * 10
  r = (x < 0 ? -int(-x + 0.5) : int(x + 0.5)) / 10; print r }')
pdftotext -layout two_chp_tolvek.pdf - 2>/dev/null |
  grep -E "^ *CHP generators for space and/or water heating +$shown *$" >/dev/null ||
  fail "the report's CHP row does not show $shown"
echo "PASS: two_chp_chain"
