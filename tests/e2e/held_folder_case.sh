#!/usr/bin/env bash
# A run of one program into a folder whose lock another process holds: it
# must end within a minute with exit code 1 and a message naming the folder
# and the holder on the console, and leave every file of the folder as it
# was, byte for byte and mtime. Twice: with the log outside the folder
# (which then holds the message too), held by a python process; and with the
# log in the folder (left as it was), held by a shell whose flock(1) has
# ended, so that the process named in the lock file is the shell. Then, in a
# folder that others may write: a file of another user at the lock's name
# holds it in the same way when the folder has no sticky bit (named with its
# owner and how to remove it, and left as it was) and holds nothing when it
# has one; and a user who may only read the folder takes a flock on the
# folder itself, which makes no run wait.
source "$(dirname "$0")/program_case_lib.sh"

dir=$work/held_folder_$program
holder=
fail() {
  echo "FAIL: $program: $*"
  [ -f "$dir/stdout.txt" ] && { echo "--- stdout"; tail -n 15 "$dir/stdout.txt"; }
  [ -z "$holder" ] || kill "$holder" 2>/dev/null
  exit 1
}
# Every holder this case starts ends with it, whatever way it ends.
trap '[ -z "$holder" ] || kill "$holder" 2>/dev/null' EXIT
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

# The program's run in run/ while $holder lives, then the holder ended: the
# run's code and the seconds it took.
run_while_held() {
  local start
  start=$(date +%s)
  (cd run && timeout 60 "$binary" /I "$ini" >../stdout.txt 2>&1 </dev/null)
  code=$?
  took=$(($(date +%s) - start))
  kill "$holder" 2>/dev/null
  wait "$holder" 2>/dev/null
}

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

# One process that holds the folder's lock file as a run does: flocked,
# its pid and host written in it.
rm -f held
lock=run/.~korval.lock
if [ "$place" = outside ]; then
  python3 -c 'import fcntl, os, socket, time
fd = os.open("'"$lock"'", os.O_RDWR | os.O_CREAT, 0o600)
fcntl.flock(fd, fcntl.LOCK_EX)
os.write(fd, ("%d@%s\n" % (os.getpid(), socket.gethostname())).encode())
open("held", "w").close()
time.sleep(120)' &
  holder=$! name=python3
else
  # flock(1) takes the lock on the shell's descriptor and ends; the shell,
  # become sleep, holds it.
  (umask 077 && exec 9<>"$lock" && flock -x 9 && echo "$BASHPID@$(hostname)" >&9 && : >held &&
    exec sleep 120) &
  holder=$! name=sleep
fi
for _ in $(seq 100); do [ -e held ] && break; sleep 0.1; done
[ -e held ] || fail "the lock was not taken"
snapshot >before.txt
run_while_held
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

# A folder that every user may write, without the sticky bit, the log
# outside it: a file of another user at the lock's name holds the folder,
# named with its owner and how to free the folder of it, and stays.
rm -rf run logs && cp -R earlier run && mkdir logs && chmod 777 run || exit 1
printf '%s\r\n%s\r\n%s\r\n' "$install/" "$input" ../logs/ >run/$ini
folder=$(cd run && pwd -P)/
as_nobody() { setpriv --reuid=nobody --regid=nogroup --clear-groups "$@"; }
as_nobody touch run/.~korval.lock || fail "the other user could not make a file"
snapshot() { (cd run && find . -printf '%p %s %T@ %u\n' | sort && find . -type f -exec md5sum {} + | sort); }
snapshot >before.txt
(cd run && timeout 60 "$binary" /I "$ini" >../stdout.txt 2>&1 </dev/null)
code=$?
[ "$code" -eq 1 ] || fail "another user's lock file: exit code $code"
message="ERROR: The folder $folder is still held by the file $folder.~korval.lock of the user nobody (uid "
grep -qF "$message" stdout.txt || fail "another user's lock file is not named with its owner"
grep -F "$message" stdout.txt | grep -qF "once no run of nobody (uid 65534) is going on in the folder, remove it" ||
  fail "the message does not say how to free the folder"
tr -d '\r' <"logs/$log" | grep -qF "$message" || fail "the log does not name another user's lock file"
snapshot >after.txt
diff -u before.txt after.txt || fail "the folder changed with another user's lock file"

# The same folder made sticky: no user may replace another's files, each
# run takes a lock of its own, and the other user's file holds nothing.
chmod 1777 run || exit 1
(cd run && timeout 60 "$binary" /I "$ini" >../stdout.txt 2>&1 </dev/null)
code=$?
[ "$code" -eq 0 ] || fail "another user's file at the lock's name of a sticky folder: exit code $code"
! grep -qF "is held by" stdout.txt || fail "another user's file held a sticky folder"
[ "$(stat -c %U run/.~korval.lock)" = nobody ] || fail "another user's file did not stay"
[ -z "$(find run -name '.~*' ! -name .~korval.lock)" ] || fail "the run left its lock file"
rm -f run/.~korval.lock

# A user who may only read the folder holds a flock on it: the run goes on.
# setpriv becomes the shell, which takes the flock on its own descriptor and
# becomes sleep, so the process started here is the holder to end (the
# function, or flock(1) with a command, would leave a child holding it).
setpriv --reuid=nobody --regid=nogroup --clear-groups \
  sh -c 'exec 9<run && flock -x 9 && : >/dev/shm/held_folder_reader_'$$' && exec sleep 120' &
holder=$!
for _ in $(seq 100); do [ -e /dev/shm/held_folder_reader_$$ ] && break; sleep 0.1; done
[ -e /dev/shm/held_folder_reader_$$ ] || fail "the reader's flock was not taken"
rm -f /dev/shm/held_folder_reader_$$
chmod 755 run
run_while_held
holder=
[ "$code" -eq 0 ] || fail "a reader's flock on the folder: exit code $code"
! grep -qF "is held by" stdout.txt || fail "a reader's flock on the folder made the run wait"
[ -z "$(find run -name '.~*')" ] || fail "the run left its lock file"
echo "PASS: held_folder $program"
