#!/usr/bin/env bash
# The engine input that the register message embeds is there but cannot be
# opened: an I/O error at its open (strace's fault injection on that path),
# and, as root, a user without the right to read it (the run as the user
# nobody). The certificate program stops with exit code 1, naming the file
# and the cause, and no output (results, reports, message) takes its name;
# its log never ends with OK.
# With no file at that name the message says "(Wrong path)" and the run ends
# with 0, as before.
#
#   message_blob_case.sh KORVALIE QORGEN INSTALL_DIR SOURCE_DIR WORK_DIR EXAMPLE
source "$(dirname "$0")/chain_lib.sh" message_blob "$@"
qorgen=$program
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0

certificate_run
engine_input=$example.inp
grep -q "PATH-FILE-ENGINE *= *\"\?$engine_input" "${example}_qor.inp" ||
  fail "the certificate input does not name $engine_input"
# The run's outputs: what it writes besides its log and the listing and
# error file that the reading of its input writes first.
outputs() { ls | grep -v -e '^QORgen.log$' -e '_qor\.bdl$' -e '_qor\.err$' | sort; }
: >stdout.txt
outputs >before.txt

# The run, which must stop on the engine input: its console and its log
# name the file and the cause.
expect_stop() { # cause, then the command before the program
  local cause=$1
  shift
  "$@" "$qorgen" /I QORgen.ini >stdout.txt 2>&1
  local code=$?
  [ "$code" -eq 1 ] || fail "$cause: exit code $code"
  grep -qF "ERROR: $engine_input: $cause" stdout.txt || fail "$cause: the cause is not named"
  grep -qxF "Could not open file $engine_input" stdout.txt || fail "$cause: the file is not named"
  tr -d '\r' <QORgen.log | grep -qxF "ERROR: $engine_input: $cause" ||
    fail "$cause: the log does not name the cause on a line of its own"
  ! tr -d '\r' <QORgen.log | tail -n 1 | grep -qx 'OK' || fail "$cause: the log ends with OK"
  outputs | diff -u before.txt - || fail "$cause: an output took its name"
  [ -z "$(find . -maxdepth 1 -name '.~*')" ] || fail "$cause: the run left $(ls -A | grep '^\.~')"
}

expect_stop "Input/output error" strace -f -qq -o /dev/null -P "$engine_input" \
  -e trace=openat -e inject=openat:error=EIO

if [ "$(id -u)" -eq 0 ]; then
  chown -R nobody . && chown root "$engine_input" && chmod 600 "$engine_input" ||
    fail "the folder cannot be given to the user nobody"
  expect_stop "Permission denied" setpriv --reuid=nobody --regid=nogroup --clear-groups
  chown -R root . && chmod 644 "$engine_input" || fail "the folder cannot be taken back"
else
  echo "the user without the read right is tried only as root"
fi

# No file at that name: the message says so, and the run goes on.
mv "$engine_input" moved.inp || exit 1
"$qorgen" /I QORgen.ini >stdout.txt 2>&1 || fail "without the engine input: exit code $?"
grep -qF $'  \t<!-- The Calculation Engine Input Data is not available. (Wrong path) -->\r' ./*.xml ||
  fail "without the engine input the message does not say (Wrong path)"
echo "PASS: message_blob $example"
