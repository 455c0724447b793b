#!/usr/bin/env bash
# Inputs that never end or are too large to read: /dev/zero (a device, read
# without end) and a sparse file of 1 TiB at each input name of one program,
# the building or hand-off file, the ini file, the settings file and the key
# file (and QORgen's register message). Each run must end within a minute
# with exit code 1 and a message naming the file and the cause: "not a
# regular file" (the settings: "not a file") for the device, the input limit
# (256 MiB) for the large file.
#
#   input_limits_case.sh PROGRAM KORVALIE QORGEN TOLVEK INSTALL_DIR SOURCE_DIR WORK_DIR EXAMPLE
source "$(dirname "$0")/../program_case_lib.sh"

dir=$work/input_limits_$program
failures=0
fail() { echo "FAIL: $program: $*"; exit 1; }
bad() { echo "FAIL: $program: $*"; failures=$((failures + 1)); }
rm -rf "$dir" && mkdir -p "$dir" && cd "$dir" || exit 1

source "$(dirname "$0")/inputs_lib.sh"

# One run with the named file replaced: "zero" by a link to /dev/zero,
# "large" by a sparse file of 1 TiB. The cause must stand on the line that
# names the file, on the console.
check() { # name kind [option]
  local name=$1 kind=$2 option=${3:-/I} run=$dir/$1_$2 argument=$ini start took code cause
  rm -rf "$run" && cp -R earlier "$run" || exit 1
  printf '%s\r\n%s\r\n%s\r\n' "$install/" "$input" "" >"$run/$ini"
  [ "$option" = /I ] || argument=$name
  rm -f "$run/$name"
  case $kind in
  zero) ln -s /dev/zero "$run/$name" && cause="not a (regular )?file" ;;
  large) truncate -s 1T "$run/$name" && cause="larger than 256 MiB" ;;
  esac
  start=$(date +%s)
  (cd "$run" && KORVALIE_SETTINGS=settings.ini timeout 60 "$binary" "$option" "$argument" \
    >out.txt 2>&1 </dev/null)
  code=$?
  took=$(($(date +%s) - start))
  [ "$code" -ne 124 ] || { bad "$name as $kind: still running after 60 s"; return; }
  [ "$code" -eq 1 ] || { bad "$name as $kind: exit code $code"; return; }
  [ "$took" -lt 60 ] || bad "$name as $kind: took $took s"
  grep -F "$name" "$run/out.txt" | grep -qE "$cause" ||
    { bad "$name as $kind: no message naming it and \"$cause\""; tail -n 5 "$run/out.txt"; }
  rm -f "$run/$name" # the 1 TiB file goes at once
}

for kind in zero large; do
  check "$input" "$kind"
  check "$ini" "$kind"
  check settings.ini "$kind"
  [ -z "$key" ] || check "$key" "$kind"
done
if [ "$program" = certificate ]; then
  check message.xml zero /V
  check message.xml large /V
fi
[ "$failures" -eq 0 ] || fail "$failures runs failed"
echo "PASS: input_limits $program"
