#!/usr/bin/env bash
# Paired runs of one program of two builds on the same input: A B A B ...,
# each run in a fresh folder with its build's own install/ and on the same
# processor, its processor time (user + system, the program's own) and peak
# resident memory, both from the program's own resource use
# (tools/program-usage.c, built with cc). Prints every pair, then the median
# of the pairs' ratios B / A of processor time, the median of the pairs'
# differences B - A in milliseconds, and the largest peak memory of each
# build.
#
#   tools/paired-runs.sh [-p PAIRS] [-c] [-g PROGRAM] A_BUILD B_BUILD INPUT
#
#   -p PAIRS    number of pairs, at least 7 (default 7)
#   -c          the engine's compliance run: EPC-TYPE NONE, BR-TYPE NEW-BUILDING
#   -g PROGRAM  KORVALIE (default), QORgen or TOLVEK. QORgen and TOLVEK run on
#               the hand-off file that A's engine writes from INPUT (its
#               certificate or compliance run), the same file for both builds.
#
# The runs take place under $PAIRED_WORK (kept) or a new folder under /tmp
# (removed at the end).
set -uo pipefail
pairs=7
compliance=0
program=KORVALIE
while getopts "p:cg:" option; do
  case $option in
  p) pairs=$OPTARG ;;
  c) compliance=1 ;;
  g) program=$OPTARG ;;
  *) exit 2 ;;
  esac
done
shift $((OPTIND - 1))
if [ $# -ne 3 ] || ! [[ $pairs =~ ^[0-9]+$ ]] || [ "$pairs" -lt 7 ]; then
  echo "usage: tools/paired-runs.sh [-p PAIRS (7 or more)] [-c] [-g KORVALIE|QORgen|TOLVEK] A_BUILD B_BUILD INPUT" >&2
  exit 2
fi
case $program in
KORVALIE) binary=engine/KORVALIE ;;
QORgen) binary=certificate/QORgen compliance=0 ;;
TOLVEK) binary=compliance/TOLVEK compliance=1 ;;
*)
  echo "unknown program $program" >&2
  exit 2
  ;;
esac
a=$(cd "$1" && pwd) || exit 2
b=$(cd "$2" && pwd) || exit 2
for build in "$a" "$b"; do
  [ -x "$build/$binary" ] && [ -d "$build/install" ] || {
    echo "$build has no $binary or install/" >&2
    exit 2
  }
done
work=${PAIRED_WORK:-$(mktemp -d /tmp/paired-runs.XXXXXX)}
mkdir -p "$work" || exit 2
name=$(basename "$3" .inp)
if [ "$compliance" -eq 1 ]; then
  sed -e 's/^\( *EPC-TYPE *= *\).*/\1NONE/' -e 's/^\( *BR-TYPE *= *\).*/\1NEW-BUILDING/' "$3" >"$work/$name.inp"
else
  cp "$3" "$work/$name.inp"
fi
input=$work/$name.inp
if [ "$program" != KORVALIE ]; then
  # The hand-off file and its key file, written once by A's engine.
  mkdir -p "$work/handoff" && cp "$input" "$work/handoff/"
  (cd "$work/handoff" && printf '%s\r\n%s\r\n%s\r\n' "$a/install/" "$name.inp" "" >KORVALIE.ini &&
    "$a/engine/KORVALIE" /I KORVALIE.ini >/dev/null 2>&1)
  suffix=$([ "$program" = QORgen ] && echo _qor || echo _tolvek)
  input=$work/handoff/$name$suffix.inp
  [ -f "$input" ] || {
    echo "A's engine wrote no $name$suffix.inp" >&2
    exit 1
  }
fi

# The program's own figures come from a small runner of ours, built here.
usage=$work/program-usage
cc -O2 -o "$usage" "$(dirname "$0")/program-usage.c" || exit 2
# Every run on one processor (the last), so that both builds meet the same
# one; without taskset the system places them.
pin=
command -v taskset >/dev/null && pin="taskset -c $(($(nproc) - 1))"

# one BUILD SIDE N: one run in a fresh folder; prints "seconds kilobytes exit".
one() {
  local build=$1 dir=$work/$2$3
  rm -rf "$dir" && mkdir -p "$dir" && cp "$input" "$dir/"
  [ "$program" = KORVALIE ] || cp "${input%.inp}_inpkey.txt" "$dir/"
  (
    cd "$dir" || exit 1
    printf '%s\r\n%s\r\n%s\r\n' "$build/install/" "$(basename "$input")" "" >"$program.ini"
    # Processor time (user + system) and peak resident memory of the program
    # alone, from its own resource use.
    $pin "$usage" usage.txt "$build/$binary" /I "$program.ini" </dev/null >console.txt 2>&1 &&
      cat usage.txt
  )
  rm -rf "$dir"
}

echo "pair   A_cpu_s   B_cpu_s  B/A    A_MB   B_MB   ($program on $(basename "$3")$([ "$compliance" -eq 1 ] && echo ', compliance run'))"
ratios=()
differences=()
amax=0
bmax=0
for n in $(seq 1 "$pairs"); do
  read -r acpu akb acode < <(one "$a" A "$n")
  read -r bcpu bkb bcode < <(one "$b" B "$n")
  if [ "$acode" != 0 ] || [ "$bcode" != 0 ]; then
    echo "pair $n: exit codes $acode (A) and $bcode (B)" >&2
    exit 1
  fi
  ratio=$(awk -v a="$acpu" -v b="$bcpu" 'BEGIN { printf "%.3f", (a > 0 ? b / a : 0) }')
  ratios+=("$ratio")
  differences+=("$(awk -v a="$acpu" -v b="$bcpu" 'BEGIN { printf "%.3f", (b - a) * 1000 }')")
  [ "$akb" -gt "$amax" ] && amax=$akb
  [ "$bkb" -gt "$bmax" ] && bmax=$bkb
  awk -v n="$n" -v a="$acpu" -v b="$bcpu" -v r="$ratio" -v ak="$akb" -v bk="$bkb" \
    'BEGIN { printf "%4d  %7.4f  %7.4f  %5.3f  %5.1f  %5.1f\n", n, a, b, r, ak / 1024, bk / 1024 }'
done
median=$(printf '%s\n' "${ratios[@]}" | sort -g | awk '{ v[NR] = $1 } END {
  print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }')
echo "median B/A of processor time: $median"
median_ms=$(printf '%s\n' "${differences[@]}" | sort -g | awk '{ v[NR] = $1 } END {
  print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }')
echo "median B-A of processor time: $median_ms ms"
awk -v a="$amax" -v b="$bmax" 'BEGIN { printf "peak memory: A %.1f MB, B %.1f MB\n", a / 1024, b / 1024 }'
[ -n "${PAIRED_WORK:-}" ] || rm -rf "$work"
