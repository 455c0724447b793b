#!/usr/bin/env bash
# A building turned clockwise by BUILD-ORIENTATION is the same building as the
# one whose every wall's ORIENTATION is turned by hand by the same angle: the
# two runs give the same zone demands, delivered energy and ratings.
#
#   turned_building.sh KORVALIE INSTALL_DIR SOURCE_DIR WORK_DIR EXAMPLE
set -u
korvalie=$1
install=$2
source_dir=$3
work=$4/turned_$5
example=$5

fail() {
  echo "FAIL: $*"
  exit 1
}

# A compass word turned clockwise by the degrees given; Horizontal stays.
turned_word() { # word degrees
  local words=(North North-East East South-East South South-West West North-West)
  local i
  for i in "${!words[@]}"; do
    if [ "${words[$i]}" = "$1" ]; then
      echo "${words[$(((i + $2 / 45) % 8))]}"
      return
    fi
  done
  echo "$1"
}

# The example on a certificate and compliance run, so that every result file
# and both hand-off files are written.
with_both_runs() {
  sed -E -e 's/^( *EPC-TYPE *= *).*/\1CERTIFICATE/' -e 's/^( *BR-TYPE *= *).*/\1NEW-BUILDING/' \
    "$source_dir/examples/$example.inp"
}

# The example with every wall's ORIENTATION turned by hand.
turned_by_hand() { # degrees
  local line word
  while IFS= read -r line; do
    if [[ $line =~ ^(\ *ORIENTATION\ *=\ *)(.*)$ ]]; then
      word=$(turned_word "${BASH_REMATCH[2]}" "$1")
      echo "${BASH_REMATCH[1]}$word"
    else
      echo "$line"
    fi
  done < <(with_both_runs)
}

# The outputs compared, with the run's date and time masked.
masked() { tr -d '\r' <"$1" | sed -E 's/[0-9]{4}-[0-9]{2}-[0-9]{2}|[0-9]{2}:[0-9]{2}:[0-9]{2}/<t>/g'; }

run_in() { # directory
  cp -R "$install/LUMBALib" "$install/csv" "$install/settings.ini" "$1/"
  (cd "$1" && unset KORVALIE_SETTINGS && "$korvalie" /F "$example.inp" >stdout.txt 2>stderr.txt) ||
    fail "$1: the engine ended with an error"
}

rm -rf "$work"
# The building as given: every turn must change its results, or the
# comparison below proves nothing.
mkdir -p "$work/0"
with_both_runs >"$work/0/$example.inp"
run_in "$work/0"
for degrees in 45 90 180 270; do
  by_code=$work/$degrees/by_code
  by_hand=$work/$degrees/by_hand
  mkdir -p "$by_code" "$by_hand"
  with_both_runs | sed -E "s/^( *BUILD-ORIENTATION *= *).*/\1$degrees/" >"$by_code/$example.inp"
  grep -q "BUILD-ORIENTATION = $degrees" "$by_code/$example.inp" || fail "no BUILD-ORIENTATION line"
  turned_by_hand "$degrees" >"$by_hand/$example.inp"
  cmp -s "$by_hand/$example.inp" "$work/0/$example.inp" &&
    fail "$degrees: turning by hand changed no wall"
  run_in "$by_code"
  run_in "$by_hand"
  compared=0
  for output in "$example.sim" "${example}_sim.csv" "${example}_qor.inp" "${example}_tolvek.inp"; do
    [ -f "$by_code/$output" ] || [ -f "$by_hand/$output" ] || continue
    [ -f "$by_code/$output" ] && [ -f "$by_hand/$output" ] || fail "$degrees: $output of one run only"
    diff <(masked "$by_code/$output") <(masked "$by_hand/$output") >"$work/$degrees/$output.diff" ||
      fail "$degrees: $output differs (see $work/$degrees/$output.diff)"
    compared=$((compared + 1))
  done
  [ "$compared" -eq 4 ] || fail "$degrees: only $compared outputs to compare"
  cmp -s <(masked "$work/0/${example}_sim.csv") <(masked "$by_code/${example}_sim.csv") &&
    fail "$degrees: the turned building's results are those of the building as given"
done
echo "PASS: turned_building $example"
