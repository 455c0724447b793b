#!/usr/bin/env bash
# Numbers beyond the range of a double, and finite ones at its edges, in the
# inputs of the three programs: no output holds "inf" or "nan". A run ends
# with exit code 0, or with exit code 1 and a message.
#
#   number_range_case.sh KORVALIE QORGEN TOLVEK HANDOFF_RESEAL INSTALL_DIR SOURCE_DIR WORK_DIR
#
# The mutations are bounded so that the case stays short under the
# sanitizers: one run per input and value has the value in every numeric
# keyword at once. The certificate input of building1 holds every numeric
# keyword that the examples' certificate inputs hold; the compliance inputs of
# building1, building3 (fan and lighting guides) and building4 (CHP) together
# hold every one of theirs.
# - 1e400 reads as no finite number: every keyword line gets its own "Keyword
#   out of range" finding and the run stops naming the input file.
# - -1e308 and 1e-300 are finite: a keyword whose own error limits refuse the
#   value is left as it was (the reader's limits would stop the run there), so
#   that the value reaches the calculation through every other keyword. Two
#   keywords that stop the compliance program on their own are left out of
#   these runs and run alone: a guide row (HVACGUIDE-*) of 1e-300 is out of its
#   table, and -1e308 renewable items add up beyond the range.
# Single mutations follow where one figure is divided, scaled or drawn (the
# rating's CO2 and primary energy). The engine reads the example with its
# walls' LENGTH at 1e-300 (the calculation divides by a length other than 0,
# so the reading refuses one below 0.01, naming it) and at 1e400.
set -u
korvalie=$1 qorgen=$2 tolvek=$3 reseal=$4 install=$5 source_dir=$6 work=$7
dir=$work/number_range
rm -rf "$dir" && mkdir -p "$dir" && cd "$dir" || exit 1
unset KORVALIE_SETTINGS
mutate="python3 $source_dir/tests/e2e/checks/number_mutate.py"
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# "inf", "nan" or "infinity" standing as a number (after a blank, a sign or a
# separator, before one); lines of base64 (the models the register message
# carries) are skipped.
number_pattern='(^|[][[:space:]=,;:(){}<>"|/])[-+]?(inf|nan|infinity)($|[][[:space:],;:(){}<>"|%/])'
non_finite_in() { # directory: prints what it finds in the outputs there
  local f
  for f in "$1"/*.pdf; do
    [ -f "$f" ] && pdftotext "$f" - 2>/dev/null | sed "s|^|${f##*/}: |"
  done | LC_ALL=C grep -aEi "$number_pattern"
  find "$1" -maxdepth 1 -type f ! -name '*.pdf' ! -name '*.inp' ! -name '*_inpkey.txt' -print0 |
    xargs -0 -r env LC_ALL=C grep -avEh '^[[:space:]]*[A-Za-z0-9+/=]{40,}[[:space:]]*$' |
    LC_ALL=C grep -aEi "$number_pattern"
}

# The engine's certificate and compliance runs of an example at once.
engine_run() { # example
  local run=$dir/$1
  mkdir -p "$run" && cd "$run" || exit 1
  sed -e "s/^\( *EPC-TYPE *= *\).*/\1CERTIFICATE/" -e "s/^\( *BR-TYPE *= *\).*/\1NEW-BUILDING/" \
    "$source_dir/examples/$1.inp" >"$1.inp"
  printf '%s\r\n%s\r\n%s\r\n' "$install/" "$1.inp" "" >KORVALIE.ini
  "$korvalie" /I KORVALIE.ini >engine.txt 2>&1 || fail "the engine ended with $? on $1"
  cd "$dir" || exit 1
}

# One receiver's run on a mutated, resealed copy of a hand-off file.
# Checks the exit code, the message of a stop and the outputs.
receiver_run() { # example kind(qor|tolvek) value [keyword | --skip text]
  local example=$1 kind=$2 value=$3 keyword=${4:-} skip=${5:-}
  local input=${example}_$kind.inp name program definitions run count code
  name="$example $kind $value${keyword:+ $keyword}${skip:+ $skip}"
  if [ "$kind" = qor ]; then
    program=$qorgen definitions=QORgen.csv
  else
    program=$tolvek definitions=tolvek.csv
  fi
  run=$dir/runs/${example}_${kind}_${value}_${keyword//\//_}$skip
  mkdir -p "$run" && cd "$run" || exit 1
  count=$($mutate "$source_dir/data/csv/$definitions" "$dir/$example/$input" "$input" "$value" \
    $keyword $skip) || fail "$name: the mutation failed"
  [ "${count:-0}" -gt 0 ] || fail "$name: no line mutated"
  "$reseal" "$install" "$input" >reseal.txt 2>&1 || fail "$name: the reseal failed"
  printf '%s\r\n%s\r\n%s\r\n' "$install/" "$input" "" >"$(basename "$program").ini"
  timeout 120 "$program" /I "$(basename "$program").ini" >console.txt 2>&1
  code=$?
  case $code in
  0) ;;
  1) grep -aq 'ERROR\|has got errors\|Wrong index' console.txt || fail "$name: exit 1 without a message" ;;
  *) fail "$name: exit code $code" ;;
  esac
  if [ "$value" = 1e400 ] && [ -z "$keyword" ]; then
    [ "$code" -eq 1 ] || fail "$name: exit code $code, not 1"
    grep -aq "$input has got errors" console.txt || fail "$name: the stop does not name $input"
    local found
    found=$(grep -ac 'Keyword out of range' "${input%.inp}.err")
    [ "$found" -eq "$count" ] || fail "$name: $found range findings for $count mutated lines"
  fi
  local held
  held=$(non_finite_in "$run" | head -n 5)
  [ -z "$held" ] || fail "$name: exit $code, outputs hold a non-finite number:
$held"
  cd "$dir" || exit 1
}

engine_run building1
engine_run building3
engine_run building4
for value in 1e400 -1e308 1e-300; do
  receiver_run building1 qor "$value"
done
for example in building1 building3 building4; do
  receiver_run "$example" tolvek 1e400
  receiver_run "$example" tolvek -1e308 --skip RER-ITEMS
  receiver_run "$example" tolvek 1e-300 --skip HVACGUIDE
done
receiver_run building1 qor -1e308 KG-CO2-ACT/M2
receiver_run building1 qor 1e-300 KWH-PRIM-NOT/M2
receiver_run building1 tolvek -1e308 RER-ITEMS-KWH
receiver_run building1 tolvek 1e-300 HVACGUIDE-HEAT

# The engine on a wall LENGTH too small to divide by, and on one beyond the
# double range.
engine_length_run() { # value expected_code
  local run=$dir/engine_length_$1
  mkdir -p "$run" && cd "$run" || exit 1
  $mutate "$source_dir/data/csv/korvalie.csv" "$source_dir/examples/building1.inp" \
    building1.inp "$1" LENGTH >count.txt || fail "engine $1: the mutation failed"
  printf '%s\r\n%s\r\n%s\r\n' "$install/" building1.inp "" >KORVALIE.ini
  "$korvalie" /I KORVALIE.ini >console.txt 2>&1
  local code=$?
  [ "$code" -eq "$2" ] || fail "engine LENGTH $1: exit code $code, not $2"
  local held
  held=$(non_finite_in "$run" | head -n 5)
  [ -z "$held" ] || fail "engine LENGTH $1: outputs hold a non-finite number:
$held"
  cd "$dir" || exit 1
}
engine_length_run 1e-300 1
grep -aq 'ERROR: Keyword LENGTH of WALL \[.*\] is 1e-300; allowed: 0 (no length) or from 0.01' \
  "$dir/engine_length_1e-300/console.txt" ||
  fail "engine LENGTH 1e-300: the stop does not name the wall's LENGTH and its range"
engine_length_run 1e400 1
grep -aq 'building1.inp has got errors' "$dir/engine_length_1e400/console.txt" ||
  fail "engine LENGTH 1e400: the stop does not name building1.inp"
grep -aq 'Keyword out of range' "$dir/engine_length_1e400/building1.err" ||
  fail "engine LENGTH 1e400: no range finding"

[ "$failures" -eq 0 ] || exit 1
echo "PASS: number_range"
