#!/usr/bin/env bash
# The engine's folder swapped for a link to a copy of it while the engine
# runs, at points spread over the run once it has opened the folder: the run
# writes every file into the folder it opened first. After each, that folder
# holds both new hand-off pairs, whole (the receivers take them), and the
# link's folder its earlier pairs byte for byte; no temporary is left in
# either.
#
#   handoff_swap_case.sh KORVALIE QORGEN TOLVEK INSTALL_DIR SOURCE_DIR WORK_DIR EXAMPLE
set -u
korvalie=$1
qorgen=$2
tolvek=$3
install=$4
source_dir=$5
work=$6
example=$7

dir=$work/handoff_swap
fail() {
  echo "FAIL: $*"
  [ -f "$dir/engine.txt" ] && { echo "--- engine"; tail -n 15 "$dir/engine.txt"; }
  exit 1
}
rm -rf "$dir" && mkdir -p "$dir/earlier" && cd "$dir" || exit 1
unset KORVALIE_SETTINGS
pairs=("${example}_qor.inp" "${example}_qor_inpkey.txt" "${example}_tolvek.inp"
  "${example}_tolvek_inpkey.txt")
ini() { printf '%s\r\n%s\r\n%s\r\n' "$install/" "$1" ""; }

sed -e "s/^\( *EPC-TYPE *= *\).*/\1CERTIFICATE/" -e "s/^\( *BR-TYPE *= *\).*/\1NEW-BUILDING/" \
  "$source_dir/examples/$example.inp" >"earlier/$example.inp"
(cd earlier && ini "$example.inp" >KORVALIE.ini && ini "${example}_qor.inp" >QORgen.ini &&
  ini "${example}_tolvek.inp" >TOLVEK.ini && "$korvalie" /I KORVALIE.ini >engine.txt 2>&1) ||
  fail "the earlier run ended with $?"
(cd earlier && md5sum "${pairs[@]}" >../earlier.md5) || fail "the earlier run wrote no pairs"
ini "run/$example.inp" >KORVALIE.ini

# How long a run takes, in tenths of a second, for the swap points.
start=$(date +%s%N)
rm -rf run && cp -a earlier run && "$korvalie" /I KORVALIE.ini >engine.txt 2>&1 ||
  fail "the run without a swap ended with $?"
tenths=$((($(date +%s%N) - start) / 100000000))
[ "$tenths" -ge 1 ] || tenths=1

# Both new pairs whole in the folder: newer than the mark, each taken by its
# receiver.
new_pairs() { # folder
  local f
  for f in "${pairs[@]}"; do [ "$1/$f" -nt mark ] || return 1; done
  (cd "$1" && "$qorgen" /I QORgen.ini >qorgen.txt 2>&1 && "$tolvek" /I TOLVEK.ini >tolvek.txt 2>&1)
}
earlier_pairs() { (cd "$1" && md5sum -c --quiet ../earlier.md5 >/dev/null 2>&1); }

for round in 1 2 3 4 5 6 7 8; do
  rm -rf run old other && cp -a earlier run && cp -a earlier other || exit 1
  touch mark
  sleep 0.05
  rm -f KORVALIE.log
  "$korvalie" /I KORVALIE.ini >engine.txt 2>&1 &
  engine=$!
  # The log is written once the run has opened (and locked) the folder.
  for _ in $(seq 200); do [ -e KORVALIE.log ] && break; sleep 0.01; done
  sleep "$(awk -v t="$tenths" -v r="$round" 'BEGIN { printf "%.2f", t * (r - 1) / 80 }')"
  mv run old && ln -s other run || fail "round $round: the folder could not be swapped"
  wait "$engine"
  code=$?
  [ "$code" -eq 0 ] || fail "round $round: the engine ended with $code"
  new_pairs old || fail "round $round: the folder the run opened does not hold both new pairs"
  earlier_pairs other || fail "round $round: the link's folder changed"
  left=$(find old other -name '.~*')
  [ -z "$left" ] || fail "round $round: left behind: $left"
  echo "ok: round $round"
  rm run
done
echo "PASS: handoff_swap"
