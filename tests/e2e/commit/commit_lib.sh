#!/usr/bin/env bash
# Shared start of the folder cases, sourced after program_case_lib.sh with
# `dir` set: `fail`, a fresh $dir with base/ and outside/, `ini` for an ini
# file's text, an engine run of the example in base/ (both codes) that leaves
# the hand-off files there, then the program's binary, ini file and input by
# their names in that folder.
fail() {
  echo "FAIL: $program: $*"
  [ -f "$dir/run.txt" ] && { echo "--- run"; tail -n 25 "$dir/run.txt"; }
  exit 1
}
rm -rf "$dir" && mkdir -p "$dir/base" "$dir/outside" && cd "$dir" || exit 1
ini() { printf '%s\r\n%s\r\n%s\r\n' "$install/" "$1" ""; }

sed -e "s/^\( *EPC-TYPE *= *\).*/\1CERTIFICATE/" -e "s/^\( *BR-TYPE *= *\).*/\1NEW-BUILDING/" \
  "$source_dir/examples/$example.inp" >"base/$example.inp"
(cd base && ini "$example.inp" >KORVALIE.ini && "$korvalie" /I KORVALIE.ini >engine.txt 2>&1) ||
  fail "the engine's first run ended with $?"
case $program in
engine) binary=$korvalie ini=KORVALIE.ini input=$example.inp ;;
certificate) binary=$qorgen ini=QORgen.ini input=${example}_qor.inp ;;
compliance) binary=$tolvek ini=TOLVEK.ini input=${example}_tolvek.inp ;;
*) fail "unknown program" ;;
esac

# The machine's name as the programs' file names hold it: letters, digits,
# '.' and '-' as they are, every other byte as '_' and two hex digits.
encoded_host() {
  local LC_ALL=C name out= c i
  name=$(LC_ALL=C hostname | head -c 64)
  for ((i = 0; i < ${#name}; i++)); do
    c=${name:i:1}
    case $c in
    [A-Za-z0-9.-]) out+=$c ;;
    *) out+=$(LC_ALL=C printf '_%02x' "'$c") ;;
    esac
  done
  printf '%s\n' "$out"
}

# A folder f/ with the base files and the ini files of the program and of
# another program that reads what it finds there (the compliance program
# for the certificate program, else the certificate program): that one's
# binary and ini file in $other and $other_ini. The leak check of a
# sanitizer build cannot run under strace, so it is off.
folder_for_two() {
  local other_input
  case $program in
  certificate) other=$tolvek other_ini=TOLVEK.ini other_input=${example}_tolvek.inp ;;
  *) other=$qorgen other_ini=QORgen.ini other_input=${example}_qor.inp ;;
  esac
  export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
  rm -rf f && cp -a base f && ini "$input" >"f/$ini" && ini "$other_input" >"f/$other_ini" ||
    fail "no folder"
}

# The line of a strace trace (renameat traced) at which the first set's
# record is renamed into place: the record of a set that the run writes, not
# that of the engine's removal of its earlier hand-off files, whose renames
# go from the final names to temporaries.
set_record_line() { # trace
  awk -F'"' '/renameat\(/ {
      if (pending) { if ($4 !~ /\.tmp$/) { print line; exit } pending = 0 }
      if ($4 ~ /\.commit$/) { pending = 1; line = NR } }' "$1"
}
# The number of the renameat call, counted from 1, that is the given
# number of renames after the trace's line.
rename_after() { # trace line count
  awk -v at="$2" -v n="$3" '/renameat\(/ { r++ } NR == at { print r + n; exit }' "$1"
}
