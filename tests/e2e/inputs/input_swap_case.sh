#!/usr/bin/env bash
# A pipe swapped in and out at an input name while the program starts: the
# building or hand-off file, the ini file, the settings file and the key
# file each flip between the real file and a pipe that nothing writes, as
# fast as renames go, for the whole run. Whatever each open meets, the run
# must end within a minute (refused with exit code 1 and a message, or run
# through), over a bounded number of rounds.
#
#   input_swap_case.sh PROGRAM KORVALIE QORGEN TOLVEK INSTALL_DIR SOURCE_DIR WORK_DIR EXAMPLE
source "$(dirname "$0")/../program_case_lib.sh"

rounds=4
dir=$work/input_swap_$program
swapper=
failures=0 met=0
stop_swapper() {
  [ -z "$swapper" ] || { kill "$swapper" 2>/dev/null; wait "$swapper" 2>/dev/null; }
  swapper=
}
fail() { stop_swapper; echo "FAIL: $program: $*"; exit 1; }
bad() { echo "FAIL: $program: $*"; failures=$((failures + 1)); }
rm -rf "$dir" && mkdir -p "$dir" && cd "$dir" || exit 1

source "$(dirname "$0")/inputs_lib.sh"
# The engine's own rounds ask for neither code, so each run reads everything
# and ends soon after.
sed -i -e "s/^\( *EPC-TYPE *= *\).*/\1NONE/" -e "s/^\( *BR-TYPE *= *\).*/\1NONE/" \
  "earlier/$example.inp"

# Flips the name between the file and a fresh pipe until it is killed; the
# run starts once the flipping has.
swap() { # folder name
  rm -f "$dir/swapping"
  python3 -c 'import os, sys
folder, name, ready = sys.argv[1], sys.argv[2], sys.argv[3]
os.chdir(folder)
os.link(name, "swap.real")
open(ready, "w").close()
while True:
    for _ in range(50):
        os.mkfifo("swap.pipe")
        os.rename("swap.pipe", name)
        os.link("swap.real", "swap.file")
        os.rename("swap.file", name)
    os.sched_yield()' "$1" "$2" "$dir/swapping" &
  swapper=$!
  for _ in $(seq 600); do [ -e "$dir/swapping" ] && return; sleep 0.1; done
  fail "the flipping of $2 did not start"
}

for name in "$input" "$ini" settings.ini $key; do
  for round in $(seq "$rounds"); do
    run=$dir/${name}_$round
    rm -rf "$run" && cp -R earlier "$run" || exit 1
    printf '%s\r\n%s\r\n%s\r\n' "$install/" "$input" "" >"$run/$ini"
    swap "$run" "$name"
    start=$(date +%s)
    (cd "$run" && KORVALIE_SETTINGS=settings.ini timeout 60 "$binary" /I "$ini" >out.txt 2>&1 \
      </dev/null)
    code=$?
    took=$(($(date +%s) - start))
    stop_swapper
    if [ "$code" -eq 124 ] || [ "$took" -ge 60 ]; then
      bad "$name, round $round: the run was still going after 60 s"
    elif [ "$code" -ne 0 ] && [ "$code" -ne 1 ]; then
      bad "$name, round $round: exit code $code"
    elif [ "$code" -eq 1 ] && ! grep -qE "ERROR|Could not" "$run/out.txt"; then
      bad "$name, round $round: exit code 1 with no message"
    fi
    grep -q "a pipe, socket or block device" "$run/out.txt" && met=$((met + 1))
    rm -rf "$run"
  done
done
echo "$met runs met the pipe and were refused"
[ "$failures" -eq 0 ] || fail "$failures runs failed"
echo "PASS: input_swap $program"
