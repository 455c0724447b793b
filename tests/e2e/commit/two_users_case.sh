#!/usr/bin/env bash
# Two users run the program in one folder, each with a log folder of their
# own: the user nobody (A) and the user of uid 65533 (B), made with setpriv.
#  - A sticky folder that every user may write, where no user may replace
#    another's files: B's runs never hold A's. A killed run of B leaves B's
#    lock file; B puts files at the shared lock name and a pipe and a folder
#    at names of the lock files' form; B holds a lock of its own all the
#    while. A's run still goes through at once, writes its files as A's and
#    leaves every file of B as it was.
#  - A folder without the sticky bit that every user may write, where users
#    may replace each other's files: their runs keep apart. A's run holds
#    the lock for 3 seconds (a delay after its first flock of the lock file);
#    B's run, started meanwhile, waits for A's lock file, named with its
#    owner, and goes on when A lets go; both end whole.
# Needs root (skips otherwise).
#
#   two_users_case.sh PROGRAM KORVALIE QORGEN TOLVEK INSTALL_DIR SOURCE_DIR WORK_DIR EXAMPLE
source "$(dirname "$0")/../program_case_lib.sh"

if [ "$(id -u)" -ne 0 ]; then
  echo "SKIP: only root can run the programs as two other users"
  exit 77
fi
dir=$work/two_users_$program
source "$(dirname "$0")/commit_lib.sh"
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
host=$(encoded_host)
as_a() { setpriv --reuid=65534 --regid=65534 --clear-groups "$@"; }
as_b() { setpriv --reuid=65533 --regid=65533 --clear-groups "$@"; }

# The folder f/ of the given mode with the program's input only (the
# engine's earlier outputs, root's, could not be replaced in a sticky
# folder), an ini file for each user naming the log folder of theirs.
fresh_folder() { # mode
  rm -rf f logA logB && mkdir f logA logB || exit 1
  if [ "$program" = engine ]; then
    cp "base/$input" f/
  else
    cp -a base/. f/ && rm -f f/*.log f/engine.txt
  fi
  printf '%s\r\n%s\r\n%s\r\n' "$install/" "$input" ../logA/ >"f/A.ini"
  printf '%s\r\n%s\r\n%s\r\n' "$install/" "$input" ../logB/ >"f/B.ini"
  chmod -R a+rX f && chmod "$1" f && chown 65534:65534 logA && chown 65533:65533 logB ||
    fail "no folder for two users"
}
snapshot_of_b() { (cd f && find . -uid 65533 -printf '%p %i %s %T@ %m\n' | sort); }
case $program in
engine) log=KORVALIE.log last='Please, wait...' ;;
certificate) log=QORgen.log last=OK ;;
compliance) log=TOLVEK.log last=OK ;;
esac
log_ends_ok() { tr -d '\r' <"$1" | tail -n 1 | grep -qxF "$last"; }

# --- A sticky folder.
fresh_folder 1777
# B's run killed at the write of its lock file's text: the file stays.
(cd f && strace -f -qq -o /dev/null -e trace=pwrite64 -e inject=pwrite64:signal=SIGKILL:when=1 \
  setpriv --reuid=65533 --regid=65533 --clear-groups "$binary" /I B.ini >../run.txt 2>&1)
[ $? -eq 137 ] || fail "B's run was not killed"
left=$(cd f && find . -maxdepth 1 -uid 65533 -name '.~*.lock' -printf '%f\n')
[ -n "$left" ] || fail "B's killed run left no lock file"
[ "$(stat -c %a "f/$left")" = 600 ] || fail "B's lock file is not 0600"
as_b sh -c 'umask 077 && echo "1@'"$host"'" >f/.~korval.lock && mkfifo f/.~1-1@'"$host"'.lock &&
  mkdir f/.~1-2@'"$host"'.lock' || fail "B could not make its files"
# B's live lock, held while A runs.
# (flock(1) takes the lock on the shell's descriptor; the shell, become
# sleep, holds it.)
setpriv --reuid=65533 --regid=65533 --clear-groups bash -c 'cd f && umask 077 && exec 9>".~$$-1@'"$host"'.lock" && flock -x 9 &&
  echo "$$@'"$host"'" >&9 && : >../logB/held && exec sleep 120' &
holder=$!
for _ in $(seq 100); do [ -e logB/held ] && break; sleep 0.1; done
[ -e logB/held ] || fail "B's lock was not taken"
snapshot_of_b >b_before.txt
start=$(date +%s)
(cd f && as_a timeout 60 "$binary" /I A.ini >../run.txt 2>&1)
code=$?
kill "$holder" && wait "$holder" 2>/dev/null
[ "$code" -eq 0 ] || fail "A's run beside B's lock files ended with $code"
[ $(($(date +%s) - start)) -lt 10 ] || fail "A's run waited"
! grep -qF "is held by" run.txt || fail "A's run was held: $(grep -F 'is held by' run.txt)"
log_ends_ok logA/$log || fail "A's log does not end with $last"
[ -n "$(cd f && find . -maxdepth 1 -uid 65534 ! -name '.~*')" ] || fail "A wrote no file"
snapshot_of_b | diff -u b_before.txt - || fail "a file of B changed"
[ -z "$(cd f && find . -maxdepth 1 -uid 65534 -name '.~*')" ] || fail "A left a file of its run"

# --- A folder without the sticky bit.
fresh_folder 777
(cd f && strace -f -qq -o /dev/null -P "$PWD/.~korval.lock" -e trace=flock \
  -e inject=flock:delay_exit=3000000:when=1 \
  setpriv --reuid=65534 --regid=65534 --clear-groups "$binary" /I A.ini >../runA.txt 2>&1
  echo $? >../codeA) &
runner=$!
for _ in $(seq 200); do [ "$(stat -c %u f/.~korval.lock 2>/dev/null)" = 65534 ] && break; sleep 0.05; done
[ "$(stat -c %u f/.~korval.lock 2>/dev/null)" = 65534 ] || fail "A's run took no lock"
(cd f && as_b timeout 60 "$binary" /I B.ini >../runB.txt 2>&1)
codeB=$?
wait "$runner"
[ "$(cat codeA)" -eq 0 ] || fail "A's run ended with $(cat codeA)"
[ "$codeB" -eq 0 ] || fail "B's run ended with $codeB"
folder=$(cd f && pwd -P)/
grep -qF "The folder $folder is held by the file $folder.~korval.lock of the user nobody (uid 65534)" \
  runB.txt || fail "B's run did not wait for A's lock file"
log_ends_ok logA/$log && log_ends_ok logB/$log || fail "a log does not end with $last"
[ ! -e f/.~korval.lock ] || fail "a run left its lock file"
echo "PASS: two_users $program"
