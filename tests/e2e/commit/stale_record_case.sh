#!/usr/bin/env bash
# A record that one settling could not finish never ends up over a newer
# set. The program's run killed (strace's fault injection) at its first
# rename after its commit point leaves a record; the next run of the program
# has the first rename of its settling fail once (EIO): it stops with exit
# code 1 naming the record, and writes none of its set. A run of another
# program then finishes the record's set, whole, and says how many commits it
# settled; a run of the program after it writes its own set, and one more run
# of the other program leaves that newest set as it is.
#
#   stale_record_case.sh PROGRAM KORVALIE QORGEN TOLVEK INSTALL_DIR SOURCE_DIR WORK_DIR EXAMPLE
source "$(dirname "$0")/../program_case_lib.sh"

dir=$work/stale_record_$program
source "$(dirname "$0")/commit_lib.sh"
folder_for_two
run() { # binary ini [strace arguments...]: the code in $code, the console in run.txt
  local binary=$1 ini=$2
  shift 2
  if [ $# -gt 0 ]; then
    (cd f && strace -f -qq -o ../trace.txt "$@" "$binary" /I "$ini" >../run.txt 2>&1)
  else
    (cd f && "$binary" /I "$ini" >../run.txt 2>&1)
  fi
  code=$?
}
mark() { sleep 1.1 && touch "f/.$1" && sleep 1.1; }
# Whether every file of the set lies between the two marks.
set_between() { # older newer
  local name
  for name in "${set[@]}"; do
    [ "f/$name" -nt "f/.$1" ] || return 1
    [ -z "$2" ] || [ "f/.$2" -nt "f/$name" ] || return 1
  done
}

run "$binary" "$ini"
[ "$code" -eq 0 ] || fail "the first run ended with $code"

# The kill: at the rename after the first record's.
rm -rf t && cp -a f t || fail "no copy"
(cd t && strace -f -qq -o ../trace.txt -e trace=renameat "$binary" /I "$ini" >/dev/null 2>&1) ||
  fail "the traced run failed"
line=$(set_record_line trace.txt)
at=${line:+$(rename_after trace.txt "$line" 1)}
[ -n "$at" ] || fail "the program commits no set"
mark killed
run "$binary" "$ini" -e signal=none -e trace=renameat -e "inject=renameat:signal=SIGKILL:when=$at"
[ "$code" -eq 137 ] || fail "the killed run ended with $code"
records=(f/.~*.commit)
[ "${#records[@]}" -eq 1 ] && [ -f "${records[0]}" ] || fail "the kill left no record"
record=${records[0]#f/}
# The set: the record's final names, the register message aside (a new run
# gives it a name of its own).
mapfile -t set < <(sed -n 's/^.* -> //p' "f/$record" | grep -v '\.xml$')
[ "${#set[@]}" -ge 1 ] || fail "the record names no file"
first=$(sed -n 's/ -> .*//p' "f/$record" | head -n 1)

# The settling's first rename fails once: the run stops before it writes.
rm -rf t && cp -a f t || fail "no copy"
(cd t && strace -f -qq -o ../trace.txt -e trace=renameat "$binary" /I "$ini" >/dev/null 2>&1)
at=$(awk -v from="\"$first\"" 'index($0, "renameat(") { r++; if (index($0, from)) { print r; exit } }' trace.txt)
[ -n "$at" ] || fail "the settling renames no temporary of the record"
mark failed
run "$binary" "$ini" -e signal=none -e trace=renameat -e "inject=renameat:error=EIO:when=$at"
[ "$code" -eq 1 ] || fail "the run after a failed settling ended with $code"
grep -qF "ERROR: The commit record ./$record of an ended run could not be finished" run.txt ||
  fail "the stop does not name the record"
grep -qF "could not: Input/output error" run.txt || fail "the failed rename is not named"
[ -f "f/$record" ] || fail "the record went"
for name in "${set[@]}"; do
  [ "f/$name" -nt f/.failed ] && fail "$name was written by the stopped run"
done

# Another program finishes the set, whole.
run "$other" "$other_ini"
[ "$code" -eq 0 ] || fail "the other program ended with $code"
grep -qF "Finished the commit that an ended run left in ./ ($record)" run.txt ||
  fail "the record is not finished"
grep -qF "Settled 1 commit that ended runs left in ./" run.txt || fail "no count of the commits"
set_between killed failed || fail "the killed run's set is not whole"

# The program's next run writes the newest set; the other program leaves it.
mark newest
run "$binary" "$ini"
[ "$code" -eq 0 ] || fail "the newest run ended with $code"
set_between newest "" || fail "the newest set is not whole"
(cd f && md5sum "${set[@]}") >newest.txt
run "$other" "$other_ini"
[ "$code" -eq 0 ] || fail "the other program's last run ended with $code"
grep -qF "Finished the commit" run.txt && fail "a commit was finished over the newest set"
(cd f && md5sum -c --quiet ../newest.txt) || fail "the newest set changed"
left=$(find f -name '.~*')
[ -z "$left" ] || fail "left behind: $left"
echo "PASS: stale_record $program"
