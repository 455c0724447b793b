#!/usr/bin/env bash
# The health-centre example with the wall that carries its non-transpired air
# collector split in two halves, through the whole example chain (both runs
# of the engine, the certificate and the compliance program). Each run's
# collector table shows the two walls, each with half of the heat, the fan
# energy and the flow of the collector on the whole wall, and the building
# rates as the example does.
#
#   split_collector_chain.sh KORVALIE QORGEN TOLVEK INSTALL_DIR SOURCE_DIR WORK_DIR
set -u
korvalie=$1
qorgen=$2
tolvek=$3
install=$4
source_dir=$5
work=$6/split_collector
example=building4
fail() {
  echo "FAIL: $*"
  exit 1
}

rm -rf "$work" && mkdir -p "$work/src/examples" "$work/whole" || exit 1
# Every wall that carries a collector becomes two walls "<name> A" and
# "<name> B" of half its AREA, LENGTH and SC-AREA; its windows follow the
# second half as they are.
awk '
  function half(line,   key) {
    if (match(line, /^ *(AREA|LENGTH|SC-AREA) *= *[0-9.]+$/)) {
      key = line; sub(/=.*/, "= ", key)
      return key (substr(line, index(line, "=") + 1) + 0) / 2
    }
    return line
  }
  /^".*" = [A-Z-]+$/ { inblock = 1; n = 0 }
  inblock { block[++n] = $0 }
  inblock && /^ *SC-SYSTEM *= *YES$/ && block[1] ~ / = WALL$/ { carries = 1 }
  inblock && /^ *\.\.$/ {
    inblock = 0
    if (carries) {
      for (h = 1; h <= 2; h++) {
        name = block[1]; sub(/" = WALL$/, (h == 1 ? " A" : " B") "&", name)
        print name
        for (i = 2; i <= n; i++) print half(block[i])
      }
    } else {
      for (i = 1; i <= n; i++) print block[i]
    }
    carries = 0
    next
  }
  !inblock { print }
' "$source_dir/examples/$example.inp" >"$work/src/examples/$example.inp"
grep -q '^"Consulting south wall A" = WALL$' "$work/src/examples/$example.inp" &&
  grep -q '^"Consulting south wall B" = WALL$' "$work/src/examples/$example.inp" ||
  fail "the collector wall was not split"

# The whole chain on the split building; the chain reads the README and its
# helpers from the source tree it is given.
ln -s "$source_dir/README.md" "$source_dir/tests" "$work/src/" || exit 1
bash "$source_dir/tests/e2e/example_chain.sh" "$korvalie" "$qorgen" "$tolvek" "$install" \
  "$work/src" "$work" "$example" >"$work/chain.txt" 2>&1
grep -q "^PASS: example_chain $example$" "$work/chain.txt" ||
  fail "the example chain on the split building: $(grep '^FAIL' "$work/chain.txt" | tr '\n' ' ')"

# The example as given, on a certificate run, beside it.
cp "$source_dir/examples/$example.inp" "$work/whole/"
(cd "$work/whole" && unset KORVALIE_SETTINGS &&
  printf '%s\r\n%s\r\n%s\r\n' "$install/" "$example.inp" "" >KORVALIE.ini &&
  "$korvalie" /I KORVALIE.ini >engine.txt 2>&1) || fail "the engine on the example as given"

# The monthly rows of the non-transpired collector table, one line per wall
# and month: wall name, month, Qntsc, AuxEner, air flow.
collector_rows() {
  tr -d '\r' <"$1" | awk -F, '
    /^REPORT- LD-SC Details of solar inputs from Non-transpired Solar Collector: / { on = 1; next }
    /^REPORT- / { on = 0 }
    on && $2 == "Qntsc" { wall = $4; sub(/^from Wall: /, "", wall); next }
    on && wall != "" && $1 ~ /^[A-Z][A-Z][A-Z]$/ { print wall "," $1 "," $2 "," $3 "," $5 }'
}
collector_rows "$work/whole/$example.sim" >"$work/whole_rows.txt"
[ "$(wc -l <"$work/whole_rows.txt")" -eq 12 ] || fail "the example's collector table has not one wall"
for run in "$work/example_chain_$example" "$work/example_chain_$example/compliance"; do
  collector_rows "$run/$example.sim" >"$run/rows.txt"
  [ "$(grep -c '^Consulting south wall A,' "$run/rows.txt")" -eq 12 ] &&
    [ "$(grep -c '^Consulting south wall B,' "$run/rows.txt")" -eq 12 ] &&
    [ "$(wc -l <"$run/rows.txt")" -eq 24 ] || fail "$run: the collector table has not the two halves"
  # Each half: half of the whole wall's heat, fan energy and flow, to the six
  # digits of the table; some heat in every month.
  awk -F, 'NR == FNR { heat[$2] = $3; aux[$2] = $4; flow[$2] = $5; next }
    function near(a, b) { d = a - b; if (d < 0) d = -d; return d <= 1e-5 * (b < 0 ? -b : b) + 1e-9 }
    !near($3, heat[$2] / 2) || !near($4, aux[$2] / 2) || !near($5, flow[$2] / 2) || !($3 > 0) {
      print $1 " " $2 ": " $3 "," $4 "," $5 " against the whole wall " heat[$2] "," aux[$2] "," flow[$2]
      bad = 1 }
    END { exit bad }' "$work/whole_rows.txt" "$run/rows.txt" >"$run/rows.diff" ||
    fail "$run: $(head -n 3 "$run/rows.diff" | tr '\n' ' ')"
done

# The split building rates as the example: the same results file of the
# certificate run but for the 2017 reference building's figures of the
# regulation check, whose glazing is set wall by wall.
same_but_reference() {
  tr -d '\r' <"$1" | awk -F, '/^REPORT- / { check = /^REPORT- BR CHECK/ }
    check && /^,[0-9]/ { print "actual " $2 "," $7 ", RER " $12; next } { print }'
}
diff <(same_but_reference "$work/whole/${example}_sim.csv") \
  <(same_but_reference "$work/example_chain_$example/${example}_sim.csv") >"$work/sim_csv.diff" ||
  fail "the split building's results differ from the example's: $(head -n 4 "$work/sim_csv.diff" | tr '\n' ' ')"
echo "PASS: split_collector_chain"
