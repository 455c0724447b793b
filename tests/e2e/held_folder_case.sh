#!/usr/bin/env bash
# A run of one program into a folder whose lock another process holds: it
# must end within a minute with exit code 1 and a message naming the folder
# and the holder on the console, and leave every file of the folder as it
# was, byte for byte and mtime. Twice: with the log outside the folder
# (which then holds the message too), held by a python process; and with the
# log in the folder (left as it was), held by a shell whose flock(1) has
# ended, so that the live holder must be named, not the ended one.
#
#   held_folder_case.sh PROGRAM KORVALIE QORGEN TOLVEK INSTALL_DIR SOURCE_DIR WORK_DIR EXAMPLE
#
# PROGRAM is engine, certificate or compliance.
source "$(dirname "$0")/program_case_lib.sh"

dir=$work/held_folder_$program
holder=
fail() {
  echo "FAIL: $program: $*"
  [ -f "$dir/stdout.txt" ] && { echo "--- stdout"; tail -n 15 "$dir/stdout.txt"; }
  [ -z "$holder" ] || kill "$holder" 2>/dev/null
  exit 1
}
rm -rf "$dir" && mkdir -p "$dir/run" "$dir/logs" && cd "$dir" || exit 1

# An earlier run of the engine, both codes, leaves the hand-off files.
sed -e "s/^\( *EPC-TYPE *= *\).*/\1CERTIFICATE/" -e "s/^\( *BR-TYPE *= *\).*/\1NEW-BUILDING/" \
  "$source_dir/examples/$example.inp" >"run/$example.inp"
(cd run && printf '%s\r\n%s\r\n%s\r\n' "$install/" "$example.inp" "../logs/" >KORVALIE.ini &&
  "$korvalie" /I KORVALIE.ini >../engine.txt 2>&1) || fail "the earlier run ended with $?"

case $program in
engine) binary=$korvalie ini=KORVALIE.ini log=KORVALIE.log input=$example.inp ;;
certificate) binary=$qorgen ini=QORgen.ini log=QORgen.log input=${example}_qor.inp ;;
compliance) binary=$tolvek ini=TOLVEK.ini log=TOLVEK.log input=${example}_tolvek.inp ;;
*) fail "unknown program" ;;
esac
cp -R run earlier

held_run() { # outside|inside
local place=$1 logs=../logs/
rm -rf run logs && cp -R earlier run && mkdir logs || exit 1
if [ "$place" = inside ]; then
  logs=
  # The log of an earlier run of this program lies in the folder.
  printf '%s\r\n%s\r\n%s\r\n' "$install/" "$input" "" >run/$ini
  (cd run && "$binary" /I "$ini" >../first.txt 2>&1 </dev/null) || fail "the first run ended with $?"
  [ -f "run/$log" ] || fail "the first run left no log in the folder"
  touch -d '2001-02-03 04:05:06' "run/$log"
fi
printf '%s\r\n%s\r\n%s\r\n' "$install/" "$input" "$logs" >run/$ini

snapshot() { (cd run && find . -printf '%p %s %T@\n' | sort && find . -type f -exec md5sum {} + | sort); }
snapshot >before.txt

# One process that holds the folder's lock, as a stopped run would.
rm -f held
if [ "$place" = outside ]; then
  python3 -c 'import fcntl, os, time
fcntl.flock(os.open("run", os.O_RDONLY), fcntl.LOCK_EX)
open("held", "w").close()
time.sleep(120)' &
  holder=$! name=python3
else
  # flock(1) takes the lock on the shell's descriptor and ends; the shell,
  # become sleep, holds it.
  (exec 9<run && flock -x 9 && : >held && exec sleep 120) &
  holder=$! name=sleep
fi
for _ in $(seq 100); do [ -e held ] && break; sleep 0.1; done
[ -e held ] || fail "the lock was not taken"
start=$(date +%s)
(cd run && timeout 60 "$binary" /I "$ini" >../stdout.txt 2>&1 </dev/null)
code=$?
took=$(($(date +%s) - start))
kill "$holder" 2>/dev/null
wait "$holder" 2>/dev/null
held_by=$holder holder=

[ "$code" -ne 124 ] || fail "the run was still going after 60 s"
[ "$code" -eq 1 ] || fail "exit code $code"
[ "$took" -lt 60 ] || fail "the run took $took s"
folder=$(cd run && pwd -P)/
message="ERROR: The folder $folder is still held by process "
grep -qF "$message" stdout.txt || fail "no message naming the folder on the console"
grep -F "$message" stdout.txt | grep -qF "process $held_by ($name)" ||
  fail "the message does not name the holder $held_by ($name): $(grep -F "$message" stdout.txt)"
if [ "$place" = outside ]; then
  tr -d '\r' <"logs/$log" | grep -qF "$message" || fail "the log has no message naming the folder"
fi
grep -qF "The folder $folder is held by process " stdout.txt || fail "no word of the wait"
snapshot >after.txt
diff -u before.txt after.txt || fail "the folder changed (log $place)"

# Free again, the same run goes through.
(cd run && timeout 120 "$binary" /I "$ini" >../free.txt 2>&1 </dev/null) ||
  fail "the run on the free folder ended with $?"
}

held_run outside
held_run inside
echo "PASS: held_folder $program"
