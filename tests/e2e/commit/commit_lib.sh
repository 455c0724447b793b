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
