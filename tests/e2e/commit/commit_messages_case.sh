#!/usr/bin/env bash
# What the program says of its set's faults, injected from outside
# (strace): the folder's sync after the set's renames failing (EIO) is a
# warning that the files are written but not yet durable, the run goes on
# (exit code 0) and the next run of another program settles the record it
# left; a full disk at the commit record's creation (ENOSPC) stops the run
# naming the set's files, never the record's own temporary, and leaves the
# earlier files.
#
#   commit_messages_case.sh PROGRAM KORVALIE QORGEN TOLVEK INSTALL_DIR SOURCE_DIR WORK_DIR EXAMPLE
source "$(dirname "$0")/../program_case_lib.sh"

dir=$work/commit_messages_$program
source "$(dirname "$0")/commit_lib.sh"
folder_for_two
log=${ini%.ini}.log

# The first set's calls, from a traced run in a copy: the fsync after its
# renames, the openat that makes its record's temporary, and its names.
rm -rf t && cp -a f t || fail "no copy"
(cd t && strace -f -qq -o ../trace.txt -e trace=openat,fsync,renameat "$binary" /I "$ini" \
  >/dev/null 2>&1) || fail "the traced run failed"
line=$(set_record_line trace.txt)
record_temporary=${line:+$(awk -F'"' -v at="$line" 'NR == at { print $2 }' trace.txt)}
[ -n "$record_temporary" ] || fail "the program commits no set"
sync_at=$(awk '/fsync\(/ { f++; if (after && ++seen == 2) { print f; exit } }
  NR == at { after = 1 }' at="$line" trace.txt)
open_at=$(awk -v name="\"$record_temporary\"" '/openat\(/ { o++; if (index($0, name) && /O_CREAT/) { print o; exit } }' trace.txt)
[ -n "$sync_at" ] && [ -n "$open_at" ] || fail "the set's calls are not in the trace"
mapfile -t set < <(awk -F'"' -v at="$line" 'NR == at { go = 1; next }
  go && /renameat\(/ { print $4; n++ } go && /fsync\(/ && n { exit }' trace.txt)
[ "${#set[@]}" -ge 2 ] || fail "the first set has ${#set[@]} files"

# Each case: the call, its fault, the call's number, the exit code, a text
# that the console and the log hold, and one they must not.
cases=(
  "fsync|EIO|$sync_at|0|WARNING: The files of a set are written under their names in ./, but the folder could not be synced to the disk (Input/output error): they may not outlast a power cut.|could not be written"
  "openat|ENOSPC|$open_at|1|Could not write the files ${set[0]}, ${set[1]}|.tmp"
)
for c in "${cases[@]}"; do
  IFS='|' read -r call fault at code_want line unwanted <<<"$c"
  rm -rf g && cp -a f g || fail "no folder"
  (cd g && strace -f -qq -o /dev/null -e signal=none -e "trace=$call" \
    -e "inject=$call:error=$fault:when=$at" "$binary" /I "$ini" >../run.txt 2>&1)
  code=$?
  [ "$code" -eq "$code_want" ] || fail "$call $fault: exit $code, not $code_want"
  tr -d '\r' <"g/$log" >log.txt
  for text in run.txt log.txt; do
    grep -qF -- "$line" $text || fail "$call $fault: no \"$line\" in $text"
    grep -qF -- "$unwanted" $text && fail "$call $fault: \"$unwanted\" in $text"
  done
  if [ "$code_want" -eq 0 ]; then
    for name in "${set[@]}"; do [ -f "g/$name" ] || fail "$call $fault: $name is not there"; done
    ls g/.~*.commit >/dev/null 2>&1 || fail "$call $fault: no record stays"
    (cd g && "$other" /I "$other_ini" >../next.txt 2>&1) || fail "$call $fault: the next run failed"
    grep -qF "Settled 1 commit that ended runs left in ./" next.txt ||
      fail "$call $fault: the next run settles nothing"
  else
    # The earlier files stay (the engine removed its earlier pairs before it
    # calculated: they may be gone, never new).
    for name in "${set[@]}"; do
      if [ -e "g/$name" ]; then
        cmp -s "f/$name" "g/$name" || fail "$call $fault: $name is not the earlier one"
      elif [ "$program" != engine ] && [ -e "f/$name" ]; then
        fail "$call $fault: $name is gone"
      fi
    done
  fi
  left=$(find g -name '.~*' -newer "g/$ini")
  [ -z "$left" ] || fail "$call $fault: left behind: $left"
  echo "ok: $call $fault"
done
echo "PASS: commit_messages $program"
