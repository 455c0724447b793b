#!/usr/bin/env bash
# Two users on one sticky folder. The program's run is killed (strace's
# fault injection) after the first file of its set took its name; another
# user then puts a file of theirs under that file's temporary name, a
# record of theirs, and a temporary of theirs of an ended process. In a
# sticky folder of root's no one but its user could have removed that
# temporary, so the next run of another program takes the first file as in
# place and finishes the set, whole; it names each of the other user's
# files in its log and leaves them, none of them ever takes a name of the
# set, and the run goes on with its own work. Needs root (skips otherwise):
# the other user's files are made as the user nobody.
#
#   sticky_folder_case.sh PROGRAM KORVALIE QORGEN TOLVEK INSTALL_DIR SOURCE_DIR WORK_DIR EXAMPLE
source "$(dirname "$0")/../program_case_lib.sh"

if [ "$(id -u)" -ne 0 ]; then
  echo "SKIP: only root can make another user's files"
  exit 77
fi
dir=$work/sticky_folder_$program
source "$(dirname "$0")/commit_lib.sh"
folder_for_two
chmod 1777 f || fail "the folder cannot be made sticky"
host=$(encoded_host)
sh -c 'exit 0' &
wait $!
ended=$!

(cd f && "$binary" /I "$ini" >../run.txt 2>&1) || fail "the first run ended with $?"

# The kill: at the second rename after the first record's.
rm -rf t && cp -a f t || fail "no copy"
(cd t && strace -f -qq -o ../trace.txt -e trace=renameat "$binary" /I "$ini" >/dev/null 2>&1) ||
  fail "the traced run failed"
line=$(set_record_line trace.txt)
at=${line:+$(rename_after trace.txt "$line" 2)}
[ -n "$at" ] || fail "the program commits no set"
sleep 1.1 && touch f/.killed && sleep 1.1
(cd f && strace -f -qq -o /dev/null -e signal=none -e trace=renameat \
  -e "inject=renameat:signal=SIGKILL:when=$at" "$binary" /I "$ini" >../run.txt 2>&1)
[ $? -eq 137 ] || fail "the killed run was not killed"
records=(f/.~*.commit)
[ "${#records[@]}" -eq 1 ] && [ -f "${records[0]}" ] || fail "the kill left no record"
record=${records[0]#f/}
mapfile -t set < <(sed -n 's/^.* -> //p' "f/$record")
renamed=$(sed -n 's/ -> .*//p' "f/$record" | head -n 1)
[ ! -e "f/$renamed" ] || fail "the first temporary was not renamed"

# The other user's files: at the renamed temporary's name, at a record's
# name (naming a temporary of theirs for the set's first file), and a
# temporary of an ended process.
theirs=".~$ended-1@$host.tmp"
their_record=".~$ended-2@$host.commit"
strangers=("$renamed" "$their_record" "$theirs")
printf 'the other user text\n' >"f/$renamed"
printf 'the other user text\n' >"f/$theirs"
printf 'KORVAL commit record 2\nhost %s\npid %s\n%s -> %s\nend\n' "$host" "$ended" "$theirs" \
  "${set[0]}" >"f/$their_record"
chown nobody "${strangers[@]/#/f/}" && chmod 600 "${strangers[@]/#/f/}" || fail "no files of nobody"

(cd f && "$other" /I "$other_ini" >../run.txt 2>&1)
code=$?
[ "$code" -eq 0 ] || fail "the run beside the other user's files ended with $code"
grep -qF "Finished the commit that an ended run left in ./ ($record)" run.txt ||
  fail "the record is not finished"
grep -qF "  ${set[0]}: left as it was (already in place: the file now at its temporary's name, left as it was, is not its own, since it belongs to another user" \
  run.txt || fail "the other user's file at the temporary's name is not named"
for name in "$their_record" "$theirs" "$renamed"; do
  grep -qF "Left the file ./$name as it was: it belongs to another user" run.txt ||
    fail "$name is not named as left"
done
for name in "${set[@]}"; do
  case $name in *.xml) continue ;; esac
  [ "f/$name" -nt f/.killed ] || fail "$name is not of the killed run's set"
  [ "$(stat -c %u "f/$name")" -eq 0 ] || fail "$name belongs to another user"
  grep -qF 'the other user text' "f/$name" && fail "$name holds the other user's text"
done
[ ! -e "f/$record" ] || fail "the record stayed"
for name in "${strangers[@]}"; do
  [ "$(stat -c %u "f/$name")" -ne 0 ] || fail "$name is not the other user's"
done
echo "PASS: sticky_folder $program"
